#pragma once

#include <deque>
#include <map>

#include "backend/dealer/TableContext.h"
#include "backend/dealer/hand/Bot.h"
#include "backend/dealer/hand/Hand.h"

namespace backend {

// One hand as a table lives it. A move is judged and passed on when its remote call comes; what follows from it is held
// back until the announcer reports that the move has been shown, or until a deadline.
class Round {
public:
    // Neither may destroy the round.
    struct Hooks {
        // With the time that the clients need to show the result.
        std::function<void(Millis)> onOver;
        // The turn of a player without a connection has run out.
        std::function<void(Seat&)> onDeserted;
    };

    // Deals to the seats that are dealt in.
    Round(TableContext& table, GameType type, int dealer, Hooks hooks);

    void OnCall(Seat& seat, const RemoteCall& call);
    void OnReport(const RaisedEvent& report);
    void See(Seat& seat);
    void Pack(Seat& seat);
    void RefuseSideShow(Seat& seat);
    // The seat is about to be removed.
    void Forfeit(Seat& seat);
    // Settles at once, for a table that nobody watches any more.
    void Abandon();

    GameType Type() const { return hand_.GetVariation().type; }

    PhotonUserData RecordOf(const Seat& seat) const;
    GuestGameRecord Snapshot() const;
    // Follows every snapshot. Between two turns it waits for the next.
    void TellTurn(Seat& seat);

private:
    enum class Stage { Showing, Turn, SideShowAnswer, Over };

    // The report that ends the present wait early.
    struct Awaited {
        std::uint8_t code = 0;
        Move move;
        Decimal paid;
        Millis thenPause{0};
    };

    // Moves
    void Stake(Seat& seat, const RemoteCall& call, Move::Kind kind, std::uint8_t reportCode);
    void AnswerSideShow(int sender, Move::Kind answer);
    bool Matches(const RaisedEvent& report) const;
    bool IsTurnOf(const Seat& seat) const;
    void Resync(Seat& seat);
    void TimeOut();
    void PlayBot();
    void AnswerAsBot();
    bool PersonLeft() const;
    // Once only bots are left, people merely watch: rather than pack down to two whatever they hold, the bots show
    // down at once, as at the pot limit, so that the best hand wins.
    void ShowDown();
    // Returns what a move has cost, or nothing if the hand objects.
    std::optional<Decimal> Apply(const Move& move);

    // Showing
    void Deal();
    void Wait(Millis delay, void (Round::*then)());
    void Proceed();
    void Reported();
    // Each returns whether the next event may follow at once.
    bool Show(const hand_events::Staked&);
    bool Show(const hand_events::SideShowAsked&);
    bool Show(const hand_events::SideShowCalledOff&);
    bool Show(const hand_events::Compared& compared);
    bool Show(const hand_events::Packed& packed);
    bool Show(const hand_events::TurnBegan&);
    bool Show(const hand_events::Ended&);
    void ShowPots();
    void ShowWinners();
    PhotonUserData TurnRecord() const;

    // Books
    void Hold(int position, const Funds& funds);
    void Settle();
    void AddToTotals(Seat& seat) const;

    TableContext& table_;
    Hooks hooks_;
    Hand hand_;
    Escrow escrow_;
    bool settled_ = false;
    std::map<int, Account> accounts_;  // by position, those who have left too
    std::map<int, Bot> bots_;

    Stage stage_ = Stage::Showing;
    std::deque<HandEvent> unshown_;
    std::optional<Awaited> awaited_;
    Millis turnBegan_{0};
    Millis stakePlayed_{0};
    int potsShown_ = 1;
    Timer timer_;
};

}  // namespace backend
