#pragma once

#include <optional>

#include "backend/dealer/hand/Deck.h"
#include "backend/dealer/hand/Move.h"
#include "backend/dealer/hand/Pots.h"
#include "backend/dealer/hand/Variation.h"
#include "backend/store/TableLimits.h"
#include "game/rules/StakeBounds.h"

namespace backend {

// The rules of one hand, from the boot to the payout. It knows no clock, no client and no account: a move goes in,
// events or an objection come out, and an objection changes nothing.
class Hand {
public:
    struct Player {
        int position = kNoPosition;
        Decimal chips;  // not yet staked
        std::int64_t hammers = 0;

        std::vector<Card> cards;
        std::vector<Card> finalCards;
        CardWinner rank;

        bool seen = false;
        bool packed = false;
        bool allIn = false;
        // A rival has gone all in with a full stake since this player's last.
        bool owesAnswer = false;
        int blindTurns = 0;
        int seenTurns = 0;
        Decimal lastStake = -1;
        std::int64_t hammersSpent = 0;
        std::vector<int> comparedWith;

        Decimal bet;  // once the hand is over, without what was returned
        Decimal returned;
        Decimal won;

        bool CanBet() const { return !packed && !allIn; }
    };

    struct Stake {
        Decimal chips;
        bool seen = false;
    };

    // Takes the boot from at least two players, who can all pay it, and deals each three cards in the order given.
    // At a hukum table the next card is turned up.
    Hand(const TableLimits& limits, GameType type, std::vector<Player> players, int dealer, const Deck& deck);

    Outcome Apply(const Move& move);
    // For chips and hammers that were spent away from the table.
    void LimitFunds(int position, const Decimal& chips, std::int64_t hammers);
    // Ends the hand now, as reaching the pot limit does.
    void ForceShowdown();

    const TableLimits& Limits() const { return limits_; }
    const Variation& GetVariation() const { return variation_; }
    const std::vector<Player>& Players() const { return players_; }
    const Player& At(int position) const;
    int PlayersLeft() const;
    int Turn() const { return turn_; }
    // The seat that has yet to answer the side show of the seat whose turn it is.
    std::optional<int> Asked() const { return asked_; }
    const std::optional<Stake>& LastStake() const { return lastStake_; }
    StakeBounds BoundsOf(const Player& player) const;
    // The nearest player below who has not packed: the other party of a show, a side show or a hammer.
    int PreviousOf(int position) const;

    Decimal PotTotal() const;
    std::vector<Pot> Pots() const { return BuildPots(Contributions()); }

    bool IsOver() const { return !winners_.empty(); }
    // One entry for each winner of each pot.
    const std::vector<CardWinner>& Winners() const { return winners_; }

private:
    Player& Edit(int position);
    std::optional<Objection> Check(const Move& move) const;
    std::optional<Objection> CheckStake(const Move& move) const;
    std::optional<Objection> CheckTarget(const Move& move) const;

    HandEvent Pay(Player& player, const Decimal& stake);
    void Compare(int target, bool byHammer, HandEvents& events);
    void Leave(Player& player, HandEvents& events);
    HandEvent PassTurn();
    bool IsBettingOver() const;

    std::vector<Contribution> Contributions() const;
    // The asker of a show loses on equal hands.
    HandEvent End(int asker = kNoPosition);
    std::vector<int> BestOf(const std::vector<int>& contenders, int asker) const;

    TableLimits limits_;
    Variation variation_;
    std::vector<Player> players_;  // in the order of play, from the seat after the dealer
    int turn_ = kNoPosition;
    std::optional<int> asked_;
    std::optional<Stake> lastStake_;
    std::vector<CardWinner> winners_;
};

}  // namespace backend
