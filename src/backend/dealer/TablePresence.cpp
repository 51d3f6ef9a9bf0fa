// People who come, go, look away and return.

#include "backend/dealer/Pacing.h"
#include "backend/dealer/Profiles.h"
#include "backend/dealer/Table.h"
#include "foundation/records/TableRules.h"
#include "game/protocol/PhotonEventCodes.h"

namespace backend {

using Codes = PhotonEventCodes;
using Screen = Seat::Screen;

void Table::OnJoin(const Actor& actor) {
    const Account account = table_.store.accounts.Find(ParseAccountId(actor.userId).value()).value();
    const Decimal bank = ClaimedBank(actor.properties, table_.store.ledger.Available(account.id).chips);
    const bool first = table_.seats.People().empty();
    table_.seats.AddPerson(actor, account).bank = bank;
    WithSeat(actor, [&](Seat& seat) {
        if (first) {
            StartAfter(pacing::kGathering);
            PublishBotProfile(table_);
        }
        Welcome(seat);
        if (phase_ == Phase::Between) Reveal(seat);
    });
}

void Table::OnReturn(const Actor& actor) {
    if (!table_.seats.Find(actor.number)) return OnJoin(actor);
    WithSeat(actor, [&](Seat& seat) {
        seat.connected = true;
        seat.background = seat.everSeated = false;
        seat.screen = Screen::Idle;
        TellStatus(seat);
        Welcome(seat);
    });
}

void Table::Welcome(Seat& seat) {
    PublishProfile(table_, seat);
    SendRules(seat);
    if (Running()) ShowRunningHand(seat);
}

void Table::OnDrop(const Actor& actor) {
    if (departures_.contains(actor.number)) return table_.room.Remove(actor.number);
    WithSeat(actor, [&](Seat& seat) {
        seat.connected = false;
        if (phase_ == Phase::Between || !seat.dealtIn) return PutOut(seat);
        TellStatus(seat);
    });
}

void Table::OnLeave(const Actor& actor) {
    departures_.erase(actor.number);
    WithSeat(actor, [&](Seat& seat) { Vacate(seat); });
}

void Table::SetBackground(Seat& seat, bool background) {
    seat.background = background;
    TellStatus(seat);
    if (background) {
        // The hand's start may have crossed this message on the way, and been dropped.
        const bool justSeated = phase_ == Phase::Seating && seat.screen == Screen::Hand;
        if (justSeated || seat.screen == Screen::Interval) seat.screen = Screen::Unknown;
        return;
    }

    seat.handsMissed = 0;
    Round* round = Running();
    if (round && seat.screen == Screen::Hand) {
        Reveal(seat);
        table_.Send(seat, Codes::FOREGROUND_PLAYER, round->Snapshot());
        TellVariation({seat.actor}, round->Type());
        // A client that was away during the announcement has just rebuilt the hand without its hukum card.
        if (table_.kind.AnnouncesVariation() && round->Type() == GameType::HUKUM) {
            table_.Send(seat, Codes::FOREGROUND_PLAYER, round->Snapshot());
        }
        return round->TellTurn(seat);
    }

    // There is no hand for it to rebuild, but nothing else ends a client's time in the background, and it takes even
    // that only once it has been seated. The rules then clear its table.
    const GuestGameRecord bare = BareSnapshotFor(seat);
    if (!std::exchange(seat.everSeated, true)) table_.Send(seat, Codes::GUEST_PLAYER_START_NEW, bare);
    table_.Send(seat, Codes::FOREGROUND_PLAYER, bare);
    SendRules(seat);
    if (round) ShowRunningHand(seat);
}

void Table::TellStatus(const Seat& seat) {
    if (seat.shown) table_.Send(Without(table_.seats.Onlookers(), seat), Codes::PLAYER_STATUS_CHANGE, seat.Record());
}

void Table::Reveal(Seat& seat) {
    if (seat.position == kNoPosition || std::exchange(seat.shown, true)) return;
    const Audience audience = Running() ? table_.seats.Followers() : table_.seats.Onlookers();
    table_.Send(Without(audience, seat), Codes::GUEST_PLAYER_START, seat.Record());
}

void Table::ShowRunningHand(Seat& seat) {
    if (seat.IsBot() || !seat.IsPresent() || seat.screen != Screen::Idle || seat.position == kNoPosition) return;
    Reveal(seat);
    const GuestGameRecord snapshot = round_->Snapshot();
    table_.Send(seat, Codes::GUEST_PLAYER_START_NEW, snapshot);
    seat.everSeated = true;
    // A client hears of the variation only once it is seated, and turns up the hukum card only while it is being
    // seated.
    TellVariation({seat.actor}, round_->Type());
    if (seat.dealtIn) {
        // This second form gives the player's controls back.
        table_.Send(seat, Codes::FOREGROUND_PLAYER, snapshot);
    } else if (table_.kind.AnnouncesVariation() && round_->Type() == GameType::HUKUM) {
        SendRules(seat);
        table_.Send(seat, Codes::GUEST_PLAYER_START_NEW, snapshot);
    }
    seat.screen = Screen::Hand;
    round_->TellTurn(seat);
}

GuestGameRecord Table::BareSnapshotFor(Seat& viewer) {
    if (viewer.position == kNoPosition) return {};
    PhotonUserData record = viewer.Record();
    record.PlayerState = PhotonUserData::kInActive;
    return {{SnapshotEntry(table_, viewer, record)}};
}

void Table::SendRules(Seat& seat) {
    const TableLimits& limits = table_.kind.limits;
    table_.Send(seat, Codes::TABLE_RULES,
                TableRules{.BootAmt = QString::number(limits.boot),
                           .MaxBlind = QString::number(limits.maxBlind),
                           .MaxChaal = QString::number(limits.maxChaal),
                           .MaxPot = static_cast<int>(limits.maxPot),
                           .MaxAmout = kNoLimit,
                           .IsCoinVisibleOnTable = true,
                           .RoomName = table_.room.Address().name});
    if (seat.FollowsHand()) seat.screen = Screen::Idle;
}

void Table::TopUp(Seat& seat, const RaisedEvent& event) {
    const auto request = Json::Read<JsonUtils::UserScoreZero>(event.content.Text());
    if (!table_.IsSender(seat, request.UserId)) return;
    const Decimal chips = Decimal::TryParse(request.MaxScore).value_or(0).Truncate();
    if (chips > 0 && chips <= seat.bank) seat.bank -= chips;
    PublishProfile(table_, seat);
    if (seat.topUp.Pending() && !IsReady(seat)) OfferChips(seat);
}

void Table::SendAway(Seat& seat) {
    const int actor = seat.actor;
    Vacate(seat);
    // The client leaves by itself. Put out at once, it would find itself at the master server and join a new table.
    table_.room.Send({actor}, RaisedEvent{Codes::LEAVER_PLAYER_RESPONSE});
    departures_[actor] = table_.After(pacing::kDeparture, [this, actor] { table_.room.Remove(actor); });
}

void Table::Kick(Seat& seat) {
    if (seat.position != kNoPosition) {
        table_.Send(table_.seats.Everyone(), Codes::PLAYER_KICK, std::vector{seat.Record()});
    }
    seat.shown = false;
    SendAway(seat);
}

void Table::PutOut(Seat& seat) {
    table_.room.Remove(seat.actor);
    Vacate(seat);
}

void Table::Vacate(Seat& seat) {
    if (Round* round = Running()) round->Forfeit(seat);
    if (seat.shown) table_.Send(Without(table_.seats.Onlookers(), seat), Codes::PLAYER_LEAVE, seat.Record());
    table_.seats.Remove(seat);
    if (!table_.seats.People().empty()) return;

    // The room is about to close, which would void the hand: nobody gets a stake back by walking out.
    if (Round* round = Running()) round->Abandon();
    phase_ = Phase::Between;
    timer_.Cancel();
}

}  // namespace backend
