#pragma once

#include <set>

#include "backend/store/Store.h"
#include "support/player/TablePlayer.h"

// Checks each settled hand against the books and against the brute-force ranker. What it finds fails the running test.
class Auditor {
public:
    explicit Auditor(backend::Store& store) : store_(store) {}

    // Whether a hand has been settled since the last CheckNewHands.
    bool HasNewHand() { return NewestHand() > checked_; }
    void CheckNewHands();
    // For a player who has just been shown a hand's winners, and so knows who was all in.
    void CheckPots(TablePlayer& witness);

    int Hands() const { return static_cast<int>(checked_); }
    int sidePots = 0;

private:
    std::int64_t NewestHand();
    backend::HandRecord Read(std::int64_t id);

    backend::Store& store_;
    std::int64_t checked_ = 0;
    std::int64_t witnessed_ = 0;
};
