#pragma once

#include "backend/dealer/hand/Move.h"
#include "backend/runtime/Scheduler.h"
#include "backend/store/Account.h"
#include "foundation/records/GuestGameRecord.h"
#include "foundation/records/PhotonUserData.h"
#include "foundation/records/UserRecords.h"

namespace backend {

// A person or a bot at a table.
struct Seat {
    // What a person's client shows, going by what it was sent. It decides what the client can make sense of.
    enum class Screen {
        Idle,      // an empty table: it takes a hand's start or a snapshot
        Hand,      // a hand, current or not
        Interval,  // the winner display or the countdown: it takes nothing but a hand's start
        Unknown,   // it looked away as the screen changed: likewise, and it may not show the seats
    };

    int actor = 0;
    Account account;             // the house's, for a bot
    int position = kNoPosition;  // none while bots hold the last free seats

    Decimal bank;  // chips that were not brought to the table
    JsonUtils::ActorPlayedHistory totals;

    bool dealtIn = false;
    bool shown = false;  // the other clients have this seat on their tables
    bool dealer = false;

    Screen screen = Screen::Idle;
    bool everSeated = false;  // until then a client drops every game event
    bool background = false;
    bool connected = true;
    bool owedTurn = false;  // it took a snapshot between two turns
    int handsMissed = 0;

    Timer resync;  // while it runs, a further snapshot for a bad move waits for its end
    bool resyncOwed = false;
    Timer topUp;

    bool IsBot() const { return actor < 0; }
    bool IsPresent() const { return connected && !background; }
    bool FollowsHand() const { return IsPresent() && screen == Screen::Hand; }

    // The seat as it is before any cards are played.
    PhotonUserData Record() const;
};

}  // namespace backend
