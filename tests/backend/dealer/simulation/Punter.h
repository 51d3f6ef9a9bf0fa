#pragma once

#include "support/player/TablePlayer.h"

// A player whose every choice is a throw of the dice: mostly legal moves, and now and then whatever a bad line or a bad
// client could do.
class Punter : public TablePlayer {
public:
    struct Venue {
        QString lobby;
        QString room;  // of a private table
        QString variation;
        int boot = 0;
    };

    Punter(Link& link, backend::Random& dice, const Venue& venue);

    // Joins, comes back, or makes mischief. For the test's body, since it waits for answers.
    void Stir();

private:
    bool OneIn(int times) { return dice_.Below(times) == 0; }
    void Enter();
    void Answer(const RaisedEvent& event);
    void Play();
    void Cheat();

    Link& link_;
    backend::Random& dice_;
    const Venue& venue_;
    bool hidden_ = false;
    bool toldToLeave_ = false;
};
