#pragma once

#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <list>

#include "multiplayer/Books.h"
#include "multiplayer/Player.h"

using Players = std::vector<Player*>;

void PrintTo(const QString& text, std::ostream* out);

// Real games and a real server, each a process, over real sockets. They share one stepped clock, which moves on only
// when all have done their step and nothing is in flight. So a busy machine makes a test slower, and changes nothing
// else. Every time here is the game's. The cards are really shuffled: a test must hold for any deal.
class Multiplayer : public testing::Test {
protected:
    using Verb = remote::Verb;

    static constexpr double kPatience = 20;

    void TearDown() override;

    // teenpatti-server, always at the same address and on the same books.
    void StartServer();
    void KillServer() { server_.reset(); }
    void EraseBooks() { QDir(serverFolder_).removeRecursively(); }
    Books OpenBooks() const { return Books(serverFolder_); }

    // A game at its splash screen. The same name has the same data folder.
    Player& Launch(const QString& name);
    // One that is given no server, and so hosts one or finds that of an earlier window. Once the host has gone, the
    // next window hosts on the same address.
    Player& OpenWindow(const QString& name);
    // Ends a game or the server in good order; the test fails if it has logged a warning or leaked.
    static void Finish(Child& process);

    // Starts the server if need be, and brings new accounts to the lobby.
    Players Arrive(const QStringList& names);
    void LogIn(const Players& players);
    // At the classic table with a boot of 100. The server fills tables to three, so three or more leave no room for
    // bots.
    void SitDown(const Players& players);

    void Step();
    void Step(double seconds);
    // Throws when it has not come about in time, and says what everybody sees.
    void WaitFor(const std::string& what, const std::function<bool()>& condition, double maxSeconds = kPatience);
    void WaitForAll(const Players& players, const std::string& what, const std::function<bool(Player&)>& condition,
                    double maxSeconds = kPatience);
    void WaitForText(Player& player, const QString& text);
    // Clicks as soon as it is there, and lets whatever that opens come to rest.
    void Open(const Players& players, const QString& path);

    // Returns whose turn it is, once all of these show the same table.
    Player& NextTurn(const Players& players, double maxSeconds = kPatience);
    // The button of a move: "chaal", "show", "hammerButton" or "pack".
    static void Move(Player& player, const QString& button);
    // The others call until it is this player's turn.
    void CallUntilTurnOf(const Player& player, const Players& players);
    // Packs until two are left, who show.
    void PlayHandOut(const Players& players);
    // Follows the end of a hand: each shows the pot, the winners and then the chips that the server has booked.
    void ExpectAgreementOnTheResult(const Players& players);

    // Saves build/screens/multiplayer_NAME_PLAYER.png for each.
    static void Snapshot(const Players& players, const QString& name);
    static int PlayersInHand(const Player& witness);
    static Players Without(Players players, const Player& one);

    // What everybody sees, for a failure's message.
    std::string Screens();

private:
    Player& Spawn(const QString& name, const QStringList& options);

    int argumentCount_ = 0;
    QCoreApplication application_{argumentCount_, nullptr};
    QTemporaryDir folder_;
    QString address_;
    QString serverFolder_;
    std::optional<Child> server_;
    std::list<Player> players_;
    Player* host_ = nullptr;
};
