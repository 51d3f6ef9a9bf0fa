#pragma once

#include "RunningGame.h"
#include "support/link/Link.h"

// The game as fast as it will go. Its room connection leads to a server core on the same stepped clock; the hosted
// server is left with the pictures.
class SteppedGame final : public RunningGame {
public:
    SteppedGame();
    ~SteppedGame() override { Quit(); }

    // The frames between get their logic only.
    void DrawEvery(int frames) { drawingPeriod_ = frames; }
    // So that the player outlasts any run of bad cards.
    void TopUpChips();

    // After each drawn frame, with what its logic, events and drawing took. The server's share is not in it, as the
    // server has a thread of its own.
    std::function<void(std::chrono::steady_clock::duration)> onDrawn;

private:
    void Pass() override;
    void Look() override { looking_ = true; }

    Link link_;
    int drawingPeriod_ = 1;
    bool looking_ = false;
};
