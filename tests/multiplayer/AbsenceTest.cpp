#include "multiplayer/Multiplayer.h"

namespace {

// A turn that runs out, and what follows it.
constexpr double kTurnAndMore = 40;

Player& AnnouncerOf(const Players& players) {
    const auto announces = [](const Player* player) { return player->View().announcer; };
    if (std::ranges::count_if(players, announces) != 1) throw std::runtime_error("There is not just one announcer");
    return **std::ranges::find_if(players, announces);
}

}  // namespace

TEST_F(Multiplayer, OneGoesToTheBackgroundAndReturns) {
    const Players all = Arrive({"asha", "bela", "chen", "dev"});
    SitDown(all);
    NextTurn(all);
    Player& away = AnnouncerOf(all);
    const Players others = Without(all, away);

    // Away while the others move; one of them announces meanwhile.
    away.Do(Verb::Minimise);
    WaitFor("another announcer", [&] { return others[0]->View().announcer; });
    for (const char* move : {"chaal", "pack", "chaal"}) {
        Player& mover = NextTurn(others);
        EXPECT_EQ(&AnnouncerOf(others), others[0]);
        mover.Click("PlayerController0/see");
        Move(mover, move);
    }
    WaitFor("the absent player's turn", [&] { return others[0]->View().table.seats.at(away.name).hasTurn; });
    away.Do(Verb::Restore);
    EXPECT_EQ(NextTurn(all).name, away.name);
    EXPECT_EQ(AnnouncerOf(all).name, away.name);
    Snapshot(all, "foreground");
    Move(away, "pack");

    // Away over the end of the hand and the next deal: back as an onlooker, and dealt in after that.
    NextTurn(all);
    away.Do(Verb::Minimise);
    PlayHandOut(others);
    EXPECT_EQ(PlayersInHand(NextTurn(others)), 3);
    away.Do(Verb::Restore);
    NextTurn(all);
    Snapshot(all, "foreground_later");
    PlayHandOut(all);
    EXPECT_EQ(PlayersInHand(NextTurn(all)), 4);
}

TEST_F(Multiplayer, TheAnnouncerIsKilledInTheMiddleOfAMove) {
    const Players all = Arrive({"asha", "bela", "chen", "dev"});
    SitDown(all);
    Player& mover = NextTurn(all);
    Player& announcer = AnnouncerOf(all);
    const Players others = Without(all, announcer);
    const Decimal pot = mover.View().table.pot;
    const Decimal chips = OpenBooks().ChipsOf(announcer.name);

    const auto startMove = [&] {
        Player& player = NextTurn(all);
        Move(player, "chaal");
        WaitFor("the stake to leave", [&] { return !announcer.View().table.seats.at(player.name).hasTurn; });
    };

    // Hung, it is still the announcer, and the dealer goes on without its report. The move counts, and counts once.
    startMove();
    announcer.frozen = true;
    EXPECT_EQ(NextTurn(others).View().table.pot, pot + 100);
    announcer.frozen = false;

    startMove();
    announcer.Process().Kill();
    EXPECT_EQ(NextTurn(others).View().table.pot, pot + 200);
    EXPECT_EQ(&AnnouncerOf(others), others[0]);
    Move(NextTurn(others), "chaal");

    // The seat is kept until its turn has run out.
    EXPECT_EQ(NextTurn(others, kTurnAndMore).name, mover.name);
    EXPECT_FALSE(mover.View().table.seats.contains(announcer.name));
    PlayHandOut(others);
    EXPECT_EQ(OpenBooks().ChipsOf(announcer.name), chips - 100);
}

TEST_F(Multiplayer, OneLosesTheConnectionAndIsBackInTheSameSeat) {
    const Players all = Arrive({"asha", "bela", "chen"});
    SitDown(all);
    Player& lost = NextTurn(all);
    const Players others = Without(all, lost);
    lost.Click("PlayerController0/see");
    Move(lost, "chaal");
    NextTurn(all);
    const remote::View before = lost.View();
    const auto expectSameSeat = [&](Player& player) {
        EXPECT_EQ(player.View().actor, before.actor);
        EXPECT_EQ(player.OwnSeat().position, before.table.seats.at(player.name).position);
        EXPECT_EQ(player.View().cards, before.cards);
        EXPECT_TRUE(player.OwnSeat().seen);
    };

    lost.Do(Verb::Unplug);
    Move(NextTurn(others), "chaal");
    WaitFor("the lobby's notice", [&] { return lost.Shows("reconnectPopup"); });
    Snapshot(all, "connection_lost");
    lost.Do(Verb::PlugIn);
    WaitFor("the way back", [&] { return lost.View().table.seats.size() == all.size(); });
    CallUntilTurnOf(lost, all);
    expectSameSeat(lost);
    Snapshot(all, "connection_back");
    Move(lost, "chaal");

    // The same when the game itself is killed and started again.
    NextTurn(all);
    lost.Process().Kill();
    Player& again = Launch(lost.name);
    WaitFor("the way back", [&] { return again.View().table.seats.size() == all.size(); });
    const Players reunited{others[0], others[1], &again};
    CallUntilTurnOf(again, reunited);
    expectSameSeat(again);
    PlayHandOut(reunited);
}

TEST_F(Multiplayer, ClientsLogBackInAfterTheServerIsKilled) {
    const Players all = Arrive({"asha", "bela", "chen", "dev"});
    const Players seated = Without(all, *all.back());
    SitDown(seated);
    PlayHandOut(seated);
    std::map<QString, Decimal> settled;
    for (const Player* player : all) settled[player->name] = OpenBooks().ChipsOf(player->name);
    Move(NextTurn(seated), "chaal");
    Move(NextTurn(seated), "chaal");

    KillServer();
    WaitForAll(all, "the lobby's notice", [](Player& player) { return player.Shows("reconnectPopup"); });
    Step(kPatience);
    Snapshot(all, "server_down");
    StartServer();

    // The settled hand stands, and the broken one has cost nothing.
    WaitForAll(all, "the login and the balance", [&](Player& player) {
        return player.View().loggedIn && !player.Shows("reconnectPopup") &&
               player.TextOf("coins") == settled[player.name].ToGroupedString();
    });
    for (const auto& [name, chips] : settled) EXPECT_EQ(OpenBooks().ChipsOf(name), chips);
    Snapshot(all, "server_back");
    SitDown(all);
    EXPECT_EQ(PlayersInHand(NextTurn(all)), 4);

    // A server that no longer knows them sends them back to the login screen.
    KillServer();
    EraseBooks();
    StartServer();
    Open(all, "blockPopup/ok");
    WaitForAll(all, "the login screen", [](Player& player) { return player.Shows("choices/login"); });
}
