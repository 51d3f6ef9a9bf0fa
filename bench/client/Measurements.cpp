#include "Measurements.h"

#include <unistd.h>

#include <QEventLoop>
#include <cstdio>
#include <ctime>
#include <fstream>

#include "../Percentile.h"
#include "LiveGame.h"
#include "SteppedGame.h"
#include "game/TeenPattiController.h"
#include "game/states/SetDealerCardsState.h"
#include "game/states/SetPlayersState.h"
#include "game/states/WinnerState.h"

double ResidentMegabytes(const std::string& process) {
    double allPages = 0, residentPages = 0;
    std::ifstream("/proc/" + process + "/statm") >> allPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

namespace {

using Style = RunningGame::Style;

constexpr double kBriskClock = 10;

bool IsDealOrWinnerDisplay() {
    TeenPattiController& game = *TeenPattiController::Instance;
    return game.Current<SetPlayersState>() || game.Current<SetDealerCardsState>() || game.Current<WinnerState>();
}

void Report(const char* what, std::vector<std::chrono::steady_clock::duration>& frames) {
    std::fprintf(stderr, "%s: %zu frames, median %.2f ms, p99 %.2f ms, slowest %.2f ms\n", what, frames.size(),
                 Percentile(frames, 0.5), Percentile(frames, 0.99), Percentile(frames, 1));
}

// Of the whole process, so with the hosted server, on the system's own clock.
double IdleSeconds(int seconds) {
    Engine::Get().RunInRealTime();
    QEventLoop loop;
    QTimer::singleShot(std::chrono::seconds(seconds), Qt::PreciseTimer, &loop, &QEventLoop::quit);
    const std::clock_t before = std::clock();
    loop.exec();
    return 100.0 * static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC / seconds;
}

}  // namespace

// The most that is resident after any frame at the table.
double TableMegabytes(const Effort& effort) {
    LiveGame game(kBriskClock);
    game.GoToLobby();
    const double inLobby = ResidentMegabytes();
    game.GoToTable();

    double most = 0;
    const QObject watcher;
    QObject::connect(&Engine::Get().Window(), &QQuickWindow::frameSwapped, &watcher,
                     [&] { most = std::max(most, ResidentMegabytes()); });
    for (int hand = 0; hand < effort.playedHands; ++hand) game.PlayHand(hand ? Style::kLookAndPack : Style::kToTheEnd);
    std::fprintf(stderr, "memory: %.1f MB in the lobby, at most %.1f MB at the table\n", inLobby, most);
    return most;
}

// These hands are six hours of play. To fit them in, most are packed on the first turn, and few frames are drawn: the
// whole of the first hand, then those in which the player sees the cards and one in many of the rest.
double GrowthPercent(const Effort& effort) {
    constexpr int kFramesPerDrawing = 3989;
    constexpr int kHandsPerFullHand = 20;

    SteppedGame game;
    game.DrawEvery(kFramesPerDrawing);
    game.GoToLobby();
    game.TopUpChips();
    game.GoToTable();

    double warm = 0;
    for (int hand = 1; hand <= effort.allHands; ++hand) {
        game.DrawEvery(hand == 1 ? 1 : kFramesPerDrawing);
        game.PlayHand(hand % kHandsPerFullHand == 1 ? Style::kToTheEnd : Style::kLookAndPack);
        if (hand == effort.warmHands) warm = ResidentMegabytes();
    }
    const double last = ResidentMegabytes();
    std::fprintf(stderr, "growth: %.1f MB after hand %d, %.1f MB after hand %d and %.1f hours\n", warm,
                 effort.warmHands, last, effort.allHands, Time().Now() / 3600);
    return 100 * (last - warm) / warm;
}

// From the first hand on, when nothing has been drawn before.
double FrameMilliseconds(const Effort& effort) {
    constexpr int kFramesPerDrawingOnTheWay = 10;

    SteppedGame game;
    game.DrawEvery(kFramesPerDrawingOnTheWay);
    game.GoToLobby();
    game.GoToTable();

    std::vector<std::chrono::steady_clock::duration> busy, others;
    game.DrawEvery(1);
    game.onDrawn = [&](auto cost) { (IsDealOrWinnerDisplay() ? busy : others).push_back(cost); };
    for (int hand = 0; hand < effort.playedHands; ++hand) game.PlayHand(hand ? Style::kLookAndPack : Style::kToTheEnd);
    Report("deals and winner displays", busy);
    Report("the rest of the hands", others);
    return Percentile(busy, 0.99);
}

double IdlePercent(const Effort& effort) {
    LiveGame game(kBriskClock);
    game.GoToLobby();
    return IdleSeconds(effort.idleSeconds);
}

double LoginIdlePercent(const Effort& effort) {
    LiveGame game(kBriskClock);
    game.GoToLogin();
    return IdleSeconds(effort.idleSeconds);
}

namespace {

// Once the login screen has drawn a few turns of its wheel, at a window of that size.
double LoginMegabytes(QSize window) {
    constexpr double kTurningSeconds = 2;

    LiveGame game(kBriskClock);
    Engine::Get().Window().resize(window);
    game.GoToLogin();
    game.Wait(kTurningSeconds * kBriskClock);
    const double resident = ResidentMegabytes();
    std::fprintf(stderr, "login: %.1f MB at %d x %d, where a bare window takes %.1f MB\n", resident, window.width(),
                 window.height(), BareWindowMegabytes(window));
    return resident;
}

}  // namespace

double LoginMegabytes(const Effort& /*effort*/) {
    return LoginMegabytes(QSize(1280, 720));
}

double LoginMegabytes4k(const Effort& /*effort*/) {
    return LoginMegabytes(QSize(3840, 2160));
}
