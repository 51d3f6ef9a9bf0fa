#pragma once

#include "platform/json/Json.h"

// What passes between a test and a game that it controls: a line of JSON to the game, and one back.
namespace remote {

// Tells a reply from whatever else the game prints.
inline constexpr char kReplyMark = '@';

// One step of the common clock. What a player sends reaches the others within a step or two.
inline constexpr int kStepMillis = 200;

enum class Verb {
    Launch,  // subject: the game's options, as JSON
    Step,
    StepServer,  // the one that this window hosts
    Click,
    ClickText,
    ClickSeat,  // subject: the occupant's name
    Type,
    Shows,
    Read,
    ReadAll,
    Minimise,
    Restore,
    Unplug,
    PlugIn,
    Snapshot,
};

struct Command {
    Verb verb = Verb::Step;
    QString subject;
    QString text;

    JSON_RECORD(Command, verb, subject, text)
};

struct Seat {
    int position = 0;
    Decimal chips;
    bool playing = false;
    bool seen = false;
    bool dealer = false;
    bool hasTurn = false;

    bool operator==(const Seat&) const = default;
    JSON_RECORD(Seat, position, chips, playing, seen, dealer, hasTurn)
};

// The part of the screen that is the same for everybody.
struct Table {
    Decimal pot;
    std::map<QString, Seat> seats;

    bool operator==(const Table&) const = default;
    JSON_RECORD(Table, pot, seats)
};

struct View {
    QString scene;
    bool loggedIn = false;
    QString state;  // of the table's state machine
    bool myTurn = false;
    bool announcer = false;
    int actor = 0;
    QString cards;
    Table table;
    std::map<QString, Decimal> winnings;  // of those who are being celebrated

    JSON_RECORD(View, scene, loggedIn, state, myTurn, announcer, actor, cards, table, winnings)
};

struct Reply {
    QString error;
    QString text;
    View view;

    JSON_RECORD(Reply, error, text, view)
};

}  // namespace remote
