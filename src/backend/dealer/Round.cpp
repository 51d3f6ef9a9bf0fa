// What the clients are shown of a hand, and when.

#include "backend/dealer/Round.h"

#include "backend/dealer/Pacing.h"
#include "backend/dealer/Profiles.h"
#include "foundation/records/TableRecords.h"
#include "game/protocol/ChaalModel.h"
#include "game/protocol/GameCards.h"
#include "game/protocol/PhotonEventCodes.h"
#include "game/protocol/TableProperties.h"

namespace backend {
namespace {

using Codes = PhotonEventCodes;
using namespace hand_events;

// Runs in the constructor's initialiser list, so the funds are read before any boot is held.
Hand DealHand(TableContext& table, GameType type, int dealer) {
    std::vector<Hand::Player> players;
    for (const Seat* seat : table.seats.Where(&Seat::dealtIn)) {
        // A client counts only the whole chips of a profile.
        const Funds funds = table.FundsOf(*seat);
        players.push_back({seat->position, funds.chips.Truncate(), funds.hammers});
    }
    const Deck top = table.options.topCards ? table.options.topCards() : Deck();
    return {table.kind.limits, type, std::move(players), dealer, ShuffledDeck(table.runtime.random, top)};
}

QString WinReason(const QString& name, const CardWinner& winner, GameType type) {
    static const QStringList classes{"a Trail", "a Pure Sequence", "a Sequence", "a Colour", "a Pair", "a High Card"};
    // WinType counts from 1, so 1 gives "a Trail" and 6 "a High Card". Muflis turns the ranking
    // round, so the class would say little there.
    const QString hand = type == GameType::MUFLIS_TABLE ? "the lowest hand" : classes.at(winner.WinType - 1);
    // Pot 0 is the main pot; higher numbers are side pots.
    return name + (winner.PotNumber == 0 ? " wins with " : " wins a side pot with ") + hand;
}

}  // namespace

Round::Round(TableContext& table, GameType type, int dealer, Hooks hooks)
    : table_(table), hooks_(std::move(hooks)), hand_(DealHand(table, type, dealer)), escrow_(table.store.ledger) {
    for (const Seat* seat : table.seats.Where(&Seat::dealtIn)) {
        // Kept by position so that ShowWinners can name a winner without looking for the seat,
        // whose player may have left.
        accounts_.emplace(seat->position, seat->account);
        // The bare index creates an entry; contains() later tells a bot from a person by it.
        if (seat->IsBot()) bots_[seat->position];
        Hold(seat->position, {table.kind.limits.boot});
    }
    Deal();
}

void Round::Deal() {
    std::vector<GameCards> deal;
    for (const Hand::Player& player : hand_.Players()) {
        deal.push_back({table_.seats.FindDealtIn(player.position)->actor, player.position, player.cards,
                        player.finalCards, hand_.GetVariation().hukumNumber});
    }
    table_.Send(table_.seats.Followers(), Codes::GAME_CARDS, deal);
    ShowPots();

    // The boot alone can put all but one player all in.
    unshown_.push_back(hand_.IsOver() ? HandEvent(Ended{}) : TurnBegan{});
    // With four players this is 4300 + 4 * 800 = 7500 ms.
    Wait(pacing::kDeal + pacing::kDealPerSeat * std::ssize(deal), &Round::Proceed);
}

// All waits share one timer, as the round waits for one thing at a time.
void Round::Wait(Millis delay, void (Round::*then)()) {
    timer_ = table_.After(delay, [this, then] { (this->*then)(); });
}

// Shows the queued events in order. A Show that returns true lets the next one follow at once; one
// that returns false has set a wait that carries the round on.
void Round::Proceed() {
    stage_ = Stage::Showing;
    awaited_.reset();
    while (!unshown_.empty()) {
        const HandEvent event = unshown_.front();
        // Taken off the queue before it is shown, so that a Show that finds the queue filled knows
        // that something has happened since.
        unshown_.pop_front();
        if (!std::visit([this](const auto& each) { return Show(each); }, event)) return;
    }
}

void Round::Reported() {
    // Needs awaited_ to be set, and clears it. After a hammer the cards stay in view for 2500 ms
    // more; after a side show the round goes on at once.
    const Millis pause = std::exchange(awaited_, std::nullopt)->thenPause;
    if (pause > Millis::zero()) return Wait(pause, &Round::Proceed);
    Proceed();
}

bool Round::Show(const Staked&) {
    ShowPots();
    return true;
}

bool Round::Show(const SideShowAsked&) {
    if (!unshown_.empty()) return true;  // answered, or overtaken, while the stake was still in flight
    stage_ = Stage::SideShowAnswer;
    // A bot answers after 600 + 900 = 1500 ms; a person has 6000 + 1500 = 7500 ms.
    if (bots_.contains(hand_.Asked().value())) {
        Wait(pacing::kBotThinking + pacing::kBotPondering, &Round::AnswerAsBot);
    } else {
        Wait(pacing::kSideShowBar + pacing::kSideShowGrace, &Round::TimeOut);
    }
    return false;
}

bool Round::Show(const SideShowCalledOff&) {
    // A client that is still playing the request would otherwise enter the side show after the next turn has come.
    Wait(pacing::kAfterInterruption, &Round::Proceed);
    return false;
}

bool Round::Show(const Compared& compared) {
    // Records which report, and between which seats, lets the dealer go on. The timer below leads
    // to the same place, so a lost hammer report costs 4000 ms and then the usual 2500.
    awaited_ = Awaited{.code = compared.byHammer ? Codes::HAMMER_RESULT : Codes::SIDE_SHOW_ACCEPT,
                       .move = {.position = compared.from, .target = compared.to},
                       .thenPause = compared.byHammer ? pacing::kHammerCardsShown : Millis::zero()};
    Wait(compared.byHammer ? pacing::kHammerReport : pacing::kSideShowReport, &Round::Reported);
    return false;
}

bool Round::Show(const Packed& packed) {
    // The seat is gone if the player packed by leaving; the pause runs all the same.
    if (const Seat* seat = table_.seats.FindDealtIn(packed.position)) {
        table_.Send(table_.seats.Followers(), Codes::PACK_EVENT, RecordOf(*seat));
    }
    // A pack can change the side pots, which matters to clients once more than one pot has been
    // shown.
    if (potsShown_ > 1) ShowPots();
    Wait(pacing::kPack, &Round::Proceed);
    return false;
}

bool Round::Show(const TurnBegan&) {
    if (!unshown_.empty()) return true;  // somebody has left since
    // With no person left to play or watch for, the hand goes straight to the showdown, and true
    // lets Proceed carry on with the queue.
    if (!PersonLeft()) {
        ShowDown();
        return true;
    }
    // The stage and the start time must be set before TellTurn, which tests the one and sends a
    // record computed from the other.
    stage_ = Stage::Turn;
    turnBegan_ = table_.runtime.scheduler.Now();

    Audience audience = table_.seats.Followers();
    // A seat that was owed the turn gets its own event from TellTurn, so it is left out of the
    // common one and does not hear of the turn twice.
    for (Seat* seat : table_.seats.Where(&Seat::owedTurn)) {
        audience = Without(std::move(audience), *seat);
        TellTurn(*seat);
    }
    table_.Send(audience, Codes::TURN_EVENT, TurnRecord());

    if (bots_.contains(hand_.Turn())) {
        // A bot moves after 600 ms plus a random part of up to 900, so its pace varies.
        const Millis pondering(table_.runtime.random.Below(pacing::kBotPondering.count()));
        Wait(pacing::kBotThinking + pondering, &Round::PlayBot);
    } else {
        // A person has 30,000 + 2000 = 32,000 ms in all.
        Wait(pacing::kTurn + pacing::kLateMove, &Round::TimeOut);
    }
    return false;
}

bool Round::Show(const Ended&) {
    // The hand is settled before anything of the result is shown or waited for.
    Settle();
    Millis pause = Millis::zero();
    for (const Hand::Player& player : hand_.Players()) {
        // Skips those who get nothing back and those who have left their seat.
        if (player.returned == 0 || !table_.seats.FindDealtIn(player.position)) continue;
        // Sends the new total beside the amount: 500 chips with 200 returned go out as 700 and
        // 200.
        const JsonUtils::ReturnChips chips{player.position, player.chips + player.returned, player.returned};
        table_.Send(table_.seats.Followers(), Codes::RETURNED_CHIPS, chips);
        pause = pacing::kReturnedChips;
    }
    // The pots are sent again just when chips went back. The pause is 1500 ms however many players
    // got some.
    if (pause > Millis::zero()) ShowPots();
    Wait(pause, &Round::ShowWinners);
    return false;
}

void Round::ShowWinners() {
    std::vector<CardWinner> winners = hand_.Winners();
    // Two winners take 2 * 7100 + 7200 = 21,400 ms, and 2000 more if cards are compared.
    Millis display = pacing::kPerWinner * std::ssize(winners) + pacing::kAfterWinners;
    // A sole player left has won because the others packed, so no cards are compared and a single
    // winner is sent.
    if (hand_.PlayersLeft() == 1) {
        winners.front().WinReason = CardWinner::kAllPlayerFold;
        table_.Send(table_.seats.Followers(), Codes::PACK_WINNER_EVENT, winners.front());
    } else {
        for (CardWinner& winner : winners)
            winner.WinReason = WinReason(accounts_[winner.Position].name, winner, Type());
        table_.Send(table_.seats.Followers(), Codes::MAX_POT_WINNER_EVENT, winners);
        display += pacing::kCardsCompared;
    }
    stage_ = Stage::Over;
    // The hook learns how long the clients will be busy with the winners.
    hooks_.onOver(display);
}

void Round::ShowPots() {
    table_.room.SetProperties({{TableProperties::kPotValue, hand_.PotTotal().ToString()}});

    std::vector<Pot> pots = hand_.Pots();
    const int count = static_cast<int>(pots.size());
    // Never falls during the round, so clients that have seen a side pot keep getting updates for
    // it.
    potsShown_ = std::max(potsShown_, count);
    if (potsShown_ == 1) return;
    // A client cannot take a side pot off the table during a hand, so one that is gone reads 0.
    pots.resize(potsShown_);
    // Each entry carries its index and the present count. When three pots shrink to one, three
    // entries go out, the last two with 0 chips, each with a count of 1.
    std::vector<JsonUtils::SideChips> sideChips;
    for (const Pot& pot : pots)
        sideChips.push_back({pot.chips.Normalized(), static_cast<int>(sideChips.size()), count});
    table_.Send(table_.seats.Followers(), Codes::SIDE_POT_EVENT, sideChips);
}

PhotonUserData Round::RecordOf(const Seat& seat) const {
    PhotonUserData record = seat.Record();
    // A seat outside the hand has no player in hand_, so its plain record is returned.
    if (!seat.dealtIn) return record;
    const Hand::Player& player = hand_.At(seat.position);
    if (player.packed) record.PlayerState = PhotonUserData::kPack;
    record.IsCardSeen = player.seen;
    record.BlindCount = player.blindTurns;
    return record;
}

PhotonUserData Round::TurnRecord() const {
    PhotonUserData record = RecordOf(*table_.seats.FindDealtIn(hand_.Turn()));
    // Whole seconds, rounded down: 4700 ms into the turn gives 4. A client that comes late can
    // thus start its bar where the others' stand.
    const auto used = std::chrono::floor<std::chrono::seconds>(table_.runtime.scheduler.Now() - turnBegan_);
    record.Time = static_cast<float>(used.count());
    // Before the first stake the two fields keep their defaults.
    if (const auto& stake = hand_.LastStake()) {
        record.ChalValue = stake->chips.ToString();
        record.LastChalStatus = ChaalModel::StatusOf(stake->seen ? ChaalType::SEEN : ChaalType::BLIND);
    }
    return record;
}

void Round::TellTurn(Seat& seat) {
    // Outside a turn there is nothing to tell yet, so the seat is marked, and the next TurnBegan
    // calls this again for it.
    seat.owedTurn = stage_ != Stage::Turn;
    if (!seat.owedTurn && seat.FollowsHand()) table_.Send(seat, Codes::TURN_EVENT_AFTER_FOREGROUND, TurnRecord());
}

GuestGameRecord Round::Snapshot() const {
    GuestGameRecord snapshot{.CurrentPotValue = hand_.PotTotal()};
    for (const Seat* seat : table_.seats.Where(&Seat::shown)) {
        UserData& entry = snapshot.UserData.emplace_back(SnapshotEntry(table_, *seat, RecordOf(*seat)));
        entry.HukumCard = hand_.GetVariation().hukumNumber;
        // A seat that is shown but not in the hand keeps the score from SnapshotEntry and gets no
        // cards.
        if (!seat->dealtIn) continue;
        const Hand::Player& player = hand_.At(seat->position);
        // Replaces the score from the funds with the hand's own count of the chips, and adds the
        // bank as SnapshotEntry does.
        entry.Score = player.chips + seat->bank;
        entry.Cards = player.cards;
        entry.FinalCards = player.finalCards;
    }
    return snapshot;
}

}  // namespace backend
