/*
 * Runs the game one engine step per Pass, after moving the linked server core on by the length of
 * that frame. A frame that is not due for drawing ends with the step; the others are also drawn,
 * and timed for onDrawn.
 */
#include "SteppedGame.h"

#include <QCoreApplication>

#include "backend/store/Store.h"
#include "foundation/saved/PlayerConfig.h"

namespace {

constexpr int kPlentyOfChips = 10'000'000;

// Rounded down from the start rather than per frame, so that the error never adds up: at 60 frames
// per second the first steps would be 16, 17 and 17 ms.
backend::Millis TimeOfFrame(std::int64_t frame) {
    return backend::Millis(frame * 1000 / Clock::kFramesPerSecond);
}

}  // namespace

SteppedGame::SteppedGame() : RunningGame(1) {
    link_.Server().Dealer().Options().botsFillTo = kSeats;
    link_.host = QUrl(GetDesktop().GetSettings().server).authority().toUtf8();

    Peripherals peripherals = GetDesktop().NewPeripherals();
    peripherals.roomTransport = link_.NewTransport();
    peripherals.randomSeed = 1;
    Launch(std::move(peripherals));
}

void SteppedGame::TopUpChips() {
    const backend::AccountId player = backend::ParseAccountId(PlayerConfig::Player().UserID).value();
    if (link_.Server().Books().ledger.Transfer(backend::kHouse, player, {kPlentyOfChips}, "benchmark") !=
        backend::Posting::Done) {
        throw std::runtime_error("the house gave no chips");
    }
}

void SteppedGame::Pass() {
    const std::int64_t frame = Time().Frame();
    link_.Advance(TimeOfFrame(frame + 1) - TimeOfFrame(frame));
    // The exchange comes first, so that a Look is used up even when the frame was due anyway.
    if (!std::exchange(looking_, false) && frame % drawingPeriod_ != 0) return Engine::Get().Step();

    const auto start = std::chrono::steady_clock::now();
    Engine::Get().Step();
    // What the window would be sent a moment later: it draws what has changed.
    QEvent update(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&Engine::Get().Window(), &update);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (onDrawn) onDrawn(std::chrono::steady_clock::now() - start);
}
