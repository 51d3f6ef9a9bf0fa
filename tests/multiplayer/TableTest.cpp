/*
 * Plays at shared tables through several real games, covering betting, late arrival, chat, gifts
 * and a server hosted by a player's window. The tests act through one player's screen and then
 * look at the others' screens and at the books. NextTurn() stands before most moves and counts,
 * because it waits until the players agree on the table.
 */
#include "backend/store/FreeChips.h"
#include "multiplayer/Multiplayer.h"

TEST_F(Multiplayer, PlayHandsTogether) {
    const Players all = Arrive({"asha", "bela", "chen", "dev"});
    SitDown(all);

    // A round of blind stakes, each raised, and one of seen ones.
    for (std::size_t turn = 0; turn < 2 * all.size(); ++turn) {
        Player& mover = NextTurn(all);
        // Turns 0 to 3 raise blind, and turns 4 to 7 look at their cards first, which doubles what
        // a call costs.
        mover.Click(turn < all.size() ? "footer/plus" : "PlayerController0/see");
        Move(mover, "chaal");
    }
    // 400 in boots, 3000 in blind stakes and 4 times 3200 from the seen players, twice the last
    // blind 1600: 16200 in all.
    EXPECT_EQ(NextTurn(all).View().table.pot, 4 * 100 + (200 + 400 + 800 + 1600) + 4 * 3200);
    Snapshot(all, "turn");

    const auto askSideShow = [&](const QString& answer) {
        Move(NextTurn(all), "show");
        const auto isAsked = [&](Player* player) { return player->Shows(answer); };
        // Just one player may be asked; a request shown to two would fail here.
        WaitFor("the request", [&] { return std::ranges::count_if(all, isAsked) == 1; });
        Step(1);
        Snapshot(all, "side_show");
        (*std::ranges::find_if(all, isAsked))->Click(answer);
    };
    askSideShow("sideShowAsked/reject");
    // A refused side show leaves all four in, and an accepted one puts one of the two out.
    EXPECT_EQ(PlayersInHand(NextTurn(all)), 4);
    askSideShow("sideShowAsked/accept");
    EXPECT_EQ(PlayersInHand(NextTurn(all)), 3);
    Move(NextTurn(all), "hammerButton");
    EXPECT_EQ(PlayersInHand(NextTurn(all)), 2);
    // Two are left, so this goes straight to the show.
    PlayHandOut(all);

    // The second hand is won without a show.
    for (std::size_t left = all.size(); left > 1; --left) Move(NextTurn(all), "pack");
    // Three packs have ended the hand, so only the result is left to follow; PlayHandOut() would
    // wait for another turn.
    ExpectAgreementOnTheResult(all);
    // A hand booked twice would show here, even if the games agreed on its result.
    EXPECT_EQ(OpenBooks().HandsSettled(), 2);
}

TEST_F(Multiplayer, OneJoinsInMidHand) {
    const Players all = Arrive({"asha", "bela", "chen", "dev"});
    Player& late = *all.back();
    const Players early = Without(all, late);
    SitDown(early);
    Move(NextTurn(early), "chaal");
    Move(NextTurn(early), "pack");
    // One has packed, so two of the three play on while the fourth sits down.
    NextTurn(early).Click("PlayerController0/see");

    SitDown({&late});
    Move(NextTurn(all), "chaal");
    // The newcomer has a seat but is not playing, and so is not counted.
    EXPECT_EQ(PlayersInHand(NextTurn(all)), 2);
    EXPECT_TRUE(late.Shows("guestMessage"));
    Snapshot(all, "late_join");
    PlayHandOut(all);

    // From the next deal on the newcomer is in the hand.
    EXPECT_EQ(PlayersInHand(NextTurn(all)), 4);
    PlayHandOut(all);
}

TEST_F(Multiplayer, ChatBuddyRequestAndGiftArrive) {
    const Players all = Arrive({"asha", "bela", "chen"});
    Player& asha = *all[0];
    Player& bela = *all[1];
    Player& chen = *all[2];
    // Puts the number of hands needed for giving chips into asha's record, before anyone sits down
    // and a hand could be settled.
    OpenBooks().PlayHands(asha.name, backend::FreeChips::kHandsBeforeGiving);
    SitDown(all);
    NextTurn(all);

    Open({&asha}, "chat");
    asha.Type("chatPopup/line", "Shall we raise?");
    asha.Click("chatPopup/send");
    WaitForAll(all, "the bubble", [](Player& player) { return player.TextOf("bubble") == "Shall we raise?"; });
    Snapshot(all, "bubble");

    Open({&bela}, "conversation");
    // The tags must reach every screen as typed, not be taken for formatting.
    bela.Type("chatPanel/line", "<b>शुभकामनाएँ</b>");
    bela.Click("chatPanel/send");
    for (Player* player : all) WaitForText(*player, "bela Says: <b>शुभकामनाएँ</b>");
    Open({&bela}, "chatPanel/close");
    Snapshot(all, "chat");
    Move(NextTurn(all), "chaal");

    asha.Do(Verb::ClickSeat, bela.name);
    Open({&asha}, "profile/addBuddy");
    WaitForText(bela, "asha want to be your friend");
    EXPECT_FALSE(chen.Shows("buddyRequest"));
    Snapshot(all, "buddy_request");
    bela.Click("buddyRequest/accept");
    WaitForText(asha, "bela accept your buddy request");
    // The toast has to go before the gift brings its own message.
    WaitFor("the toast to go", [&] { return !asha.Shows("tableToast"); });

    const Decimal before = OpenBooks().ChipsOf(chen.name);
    asha.Do(Verb::ClickSeat, chen.name);
    Open({&asha}, "profile/sendChips");
    asha.Type("gift/amount", "1500");
    asha.Click("gift/confirm");
    WaitForText(chen, "asha sent you 1,500 chips");
    WaitForText(asha, "You sent 1,500 chips to chen");
    // A gift is between two players, so the third sees no message about it.
    EXPECT_FALSE(bela.Sees("1,500 chips"));
    EXPECT_EQ(OpenBooks().ChipsOf(chen.name), before + 1500);
    Snapshot(all, "gift");

    // The seats show a gift from the next hand on.
    for (int packs = 0; packs < 2; ++packs) Move(NextTurn(all), "pack");
    WaitFor("the countdown", [&] { return asha.IsIn("NextGameWaitState"); });
    // The check at the end compares the chips at each seat with the books, which by now include
    // the gift.
    PlayHandOut(all);
}

TEST_F(Multiplayer, TwoWindowsShareTheServerThatTheFirstHosts) {
    Player& host = OpenWindow("asha");
    Player& guest = OpenWindow("bela");
    const Players both{&host, &guest};
    // The accounts are made on the host's own server, and the balances are checked against the
    // books in its folder.
    LogIn(both);

    Open(both, "privateTab");
    Open({&host}, "privateClassic");
    Open({&host}, "privateTablePopup/create");
    WaitFor("the table's code", [&] { return host.Shows("invitePanel"); });
    Open({&guest}, "joinByCode");
    // The code is read off the host's screen, as the guest has no other way to learn it.
    guest.Type("privateTablePopup/code", host.TextOf("invitePanel/table_code"));
    guest.Click("privateTablePopup/join");

    Move(NextTurn(both), "chaal");
    Snapshot(both, "two_windows");
    PlayHandOut(both);

    // The server goes with its window.
    Finish(host.Process());
    WaitFor("the lobby's notice", [&] { return guest.Shows("reconnectPopup"); });
}

TEST_F(Multiplayer, TheHostClosesAndTheGuestIsTold) {
    constexpr double kSoon = 15;
    Player& host = OpenWindow("asha");
    Player& guest = OpenWindow("bela");
    LogIn({&host, &guest});
    // Kept to compare after the return: the same coins show that the account and its books have
    // survived.
    const QString coins = guest.TextOf("coins");

    Finish(host.Process());
    WaitFor(
        "the guest to be told", [&] { return guest.Sees("The game that hosted the server has been closed"); }, kSoon);
    Snapshot({&guest}, "host_closed");

    // A window that hosts again on that address brings the guest back by itself.
    OpenWindow(host.name);
    WaitFor("the guest back in the lobby",
            [&] { return guest.View().loggedIn && !guest.Shows("reconnectPopup") && guest.TextOf("coins") == coins; });
}
