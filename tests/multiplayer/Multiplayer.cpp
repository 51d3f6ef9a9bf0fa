/*
 * Starts the server and the games as processes, drives them through one clock and checks that they
 * agree with each other and with the books. Each wait comes down to WaitFor(), which tests a
 * condition and calls Step() until it holds; Step() moves the server first and then the games.
 * Replies to those steps refresh each player's View(), from which NextTurn() and the checks read.
 * Commands for several games are begun for all before any is ended, so that the games work side by
 * side.
 */
#include "multiplayer/Multiplayer.h"

namespace {

constexpr auto kPassword = "open sesame";
constexpr double kOpeningSeconds = 0.4;

// A loopback address of this process's own, so that no other test can take the port while the server is down.
QString AnyPortOfOwnHost() {
    // The process id is spread over the last three bytes: 70000 gives 127.2.17.112. Port 0 lets
    // the system choose a free one.
    const qint64 id = QCoreApplication::applicationPid();
    return QString("127.%1.%2.%3:0").arg(1 + (id >> 16)).arg((id >> 8) & 0xff).arg(id & 0xff);
}

int StepsIn(double seconds) {
    // Rounded to whole steps of 200 ms: 0.4 seconds are 2 steps, and 20 seconds are 100.
    return static_cast<int>(std::lround(seconds * 1000 / remote::kStepMillis));
}

}  // namespace

void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

void Multiplayer::TearDown() {
    // The last started ends first, so guests go before an earlier window that hosts their server.
    for (Player& player : players_ | std::views::reverse) Finish(player.Process());
    if (server_) Finish(*server_);
}

void Multiplayer::Finish(Child& process) {
    // A test may have killed or finished it already, and then its exit is not judged again.
    if (!process.IsRunning()) return;
    const bool succeeded = process.Finish();
    EXPECT_TRUE(succeeded) << process.Output();
}

void Multiplayer::StartServer() {
    if (address_.isEmpty()) address_ = AnyPortOfOwnHost();
    serverFolder_ = folder_.filePath("server");
    server_.emplace(
        SERVER_PROGRAM,
        QStringList{"--listen", address_, "--data-dir", serverFolder_, "--stepped-clock", "--bots-fill-to", "3"},
        folder_.path());
    // Keeps the port that was really chosen, so a server started after KillServer() listens where
    // the games look for it.
    address_ = server_->Await("Listening on ws://");
}

Player& Multiplayer::Spawn(const QString& name, const QStringList& options) {
    const QStringList own{"--data-dir", folder_.filePath(name), "--keychain", "off"};
    // A list never moves its elements, so the references and pointers that tests hold stay valid
    // as more games start.
    Player& player = players_.emplace_back(name, folder_.path());
    player.Begin(Verb::Launch, Json::Write(own + options));
    return player;
}

Player& Multiplayer::Launch(const QString& name) {
    Player& player = Spawn(name, {"--server", "ws://" + address_});
    player.End();
    return player;
}

Player& Multiplayer::OpenWindow(const QString& name) {
    // Only the first window gets a fresh address. Later ones are given the known one, where they
    // find the host or take its place.
    Player& player = Spawn(name, {"--listen", host_ ? address_ : AnyPortOfOwnHost()});
    address_ = player.End().section("//", 1);
    // While the host runs, a further window is a guest, and the books stay those in the host's
    // folder.
    if (!host_ || !host_->Process().IsRunning()) {
        host_ = &player;
        serverFolder_ = folder_.filePath(name + "/server");
    }
    return player;
}

Players Multiplayer::Arrive(const QStringList& names) {
    if (!server_) StartServer();
    Players players;
    for (const QString& name : names) players.push_back(&Spawn(name, {"--server", "ws://" + address_}));
    for (Player* player : players) player->End();
    LogIn(players);
    return players;
}

void Multiplayer::LogIn(const Players& players) {
    Open(players, "choices/login");
    for (Player* player : players) {
        player->Type("loginForm/userName", player->name);
        player->Type("loginForm/password", kPassword);
    }
    // The submit button and both popups come in this order, and Open() waits for each in all games
    // before it clicks.
    for (const char* button : {"loginForm/submit", "bonusPopup/ok", "giftPopup/ok"}) Open(players, button);
    WaitForAll(players, "the rewards in the header", [this](Player& player) {
        return player.TextOf("coins") == OpenBooks().ChipsOf(player.name).ToGroupedString();
    });
}

void Multiplayer::SitDown(const Players& players) {
    Open(players, "classic");
    // One after the other: two who find no table at the same moment open one each.
    for (Player* player : players) {
        player->Click("classicBoots/boot100");
        WaitFor("a seat", [player] { return !player->View().state.isEmpty(); });
    }
}

// The server has finished its step before any game begins one. Games that have ended or are frozen
// are passed over, since waiting for their reply would throw or break the freeze.
void Multiplayer::Step() {
    if (server_) {
        server_->Tell(QByteArray::number(remote::kStepMillis));
        server_->Await("Stepped");
    } else if (host_ && host_->Process().IsRunning()) {
        host_->Do(Verb::StepServer);
    }
    Players running;
    for (Player& player : players_) {
        if (player.Process().IsRunning() && !player.frozen) running.push_back(&player);
    }
    for (Player* player : running) player->Begin(Verb::Step);
    for (Player* player : running) player->End();
}

void Multiplayer::Step(double seconds) {
    for (int steps = StepsIn(seconds); steps > 0; --steps) Step();
}

void Multiplayer::WaitFor(const std::string& what, const std::function<bool()>& condition, double maxSeconds) {
    // The condition is tested before the first step and again after the last, so one that already
    // holds costs no time.
    for (int steps = StepsIn(maxSeconds); !condition(); --steps) {
        if (steps == 0) throw std::runtime_error("Waited in vain for " + what + Screens());
        Step();
    }
}

void Multiplayer::WaitForAll(const Players& players, const std::string& what,
                             const std::function<bool(Player&)>& condition, double maxSeconds) {
    const auto holds = [&](Player* player) { return condition(*player); };
    WaitFor(
        what, [&] { return std::ranges::all_of(players, holds); }, maxSeconds);
}

void Multiplayer::WaitForText(Player& player, const QString& text) {
    WaitFor(text.toStdString(), [&] { return player.Sees(text); });
}

void Multiplayer::Open(const Players& players, const QString& path) {
    WaitForAll(players, path.toStdString(), [&](Player& player) { return player.Shows(path); });
    // Lets the opening come to rest before the click, as the step after the clicks does for
    // whatever they open.
    Step(kOpeningSeconds);
    for (Player* player : players) player->Begin(Verb::Click, path);
    for (Player* player : players) player->End();
    Step(kOpeningSeconds);
}

// Several games may be a step apart, so having the turn is not enough: the mover is returned only
// when all the given players show its table, pot and seats alike. Moving earlier could leave a
// check reading an old pot.
Player& Multiplayer::NextTurn(const Players& players, double maxSeconds) {
    const auto hasTurn = [](const Player* player) { return player->View().myTurn; };
    WaitFor(
        "a turn", [&] { return std::ranges::any_of(players, hasTurn); }, maxSeconds);
    Player& mover = **std::ranges::find_if(players, hasTurn);

    constexpr double kSecondsToAgree = 3;
    const auto agrees = [&](Player& player) { return player.View().table == mover.View().table; };
    WaitForAll(players, "all to show the same table", agrees, kSecondsToAgree);
    return mover;
}

void Multiplayer::Move(Player& player, const QString& button) {
    player.Click("footer/" + button);
    // The click's reply has refreshed the view, so a button that was disabled or did something
    // else is noticed here, not in a later wait.
    if (player.View().myTurn) throw std::runtime_error((player.name + "'s " + button + " made no move").toStdString());
}

void Multiplayer::CallUntilTurnOf(const Player& player, const Players& players) {
    // Makes no move if the turn is already this player's. The player has to be among those given,
    // or the loop would not recognise the turn.
    for (Player* mover = &NextTurn(players); mover != &player; mover = &NextTurn(players)) Move(*mover, "chaal");
}

void Multiplayer::PlayHandOut(const Players& players) {
    for (bool shown = false; !shown;) {
        Player& mover = NextTurn(players);
        // Counted before the move: with four in the hand the moves are pack, pack, show.
        shown = PlayersInHand(mover) == 2;
        Move(mover, shown ? "show" : "pack");
    }
    ExpectAgreementOnTheResult(players);
}

void Multiplayer::ExpectAgreementOnTheResult(const Players& players) {
    // The winner is shown before the countdown, so the two waits must keep this order. The pot and
    // winnings are compared while the winner is still on screen, the chips once the countdown has
    // begun.
    WaitForAll(players, "the winner", [](Player& player) { return player.IsIn("WinnerState"); });
    const Books::Hand booked = OpenBooks().LastHand();
    for (Player* player : players) {
        SCOPED_TRACE(player->name.toStdString());
        EXPECT_EQ(player->LastPot(), booked.pot);
        EXPECT_EQ(player->View().winnings, booked.winnings);
    }

    WaitForAll(players, "the countdown", [](Player& player) { return player.IsIn("NextGameWaitState"); });
    Books books = OpenBooks();
    for (Player* player : players) {
        SCOPED_TRACE(player->name.toStdString());
        EXPECT_TRUE(player->View().table == players.front()->View().table) << Screens();
        for (const auto& [name, seat] : player->View().table.seats) EXPECT_EQ(seat.chips, books.ChipsOf(name));
    }
}

void Multiplayer::Snapshot(const Players& players, const QString& name) {
    for (Player* player : players) player->Begin(Verb::Snapshot, "multiplayer_" + name + '_' + player->name);
    for (Player* player : players) player->End();
}

int Multiplayer::PlayersInHand(const Player& witness) {
    // Counts the seats whose playing flag is set, so onlookers and those who packed are left out.
    return static_cast<int>(
        std::ranges::count_if(witness.View().table.seats | std::views::values, &remote::Seat::playing));
}

Players Multiplayer::Without(Players players, const Player& one) {
    std::erase(players, &one);
    return players;
}

std::string Multiplayer::Screens() {
    QString screens;
    for (Player& player : players_) {
        if (!player.Process().IsRunning()) continue;
        // Asked before the view is written out, because the reply also refreshes View().
        const QString texts = player.Do(Verb::ReadAll);
        screens += QString("\n%1: %2\n  %3").arg(player.name, Json::Write(player.View()), texts);
    }
    return screens.toStdString();
}
