/*
 * Covers what players ask of the table besides their moves: chat, buddies, gifts of chips, and the
 * histories of past hands. A client raises an event and Await fetches the reply from the sender's
 * or the receiver's list. Ids and names inside a request are checked against the player who really
 * sent it, and several tests send a false one ahead of a true one to show that only the latter has
 * an effect. Gifts are also followed into the ledger.
 */
#include "DealerTest.h"
#include "foundation/records/ActorGameHistory.h"
#include "foundation/records/HandHistory.h"
#include "foundation/records/JsonUtils.h"
#include "game/protocol/RemoteCalls.h"
#include "support/link/Career.h"

namespace {

using namespace JsonUtils;
using testing::IsEmpty;

TEST_F(Dealer, ChatCarriesItsSendersTrueNameAndSeat) {
    Sit({&asha, &bela});
    TurnOf(bela);
    // The first message and the first call use Asha's id and seat and must vanish. The second
    // message has Bela's own id but Asha's name, and is delivered with the right name.
    bela.Raise(Codes::CHAT_MESSAGE, ChatModel{asha.UserId(), "I give up", "asha"});
    bela.Client().CallRemote(RemoteCalls::kPlayerMessage, {asha.position, "I give up"});
    bela.Raise(Codes::CHAT_MESSAGE, ChatModel{bela.UserId(), "Hello", "asha"});
    bela.Client().CallRemote(RemoteCalls::kPlayerMessage, {bela.position, "Hello"});
    // The popup's text is not passed on either; the table writes its own line about Bela.
    bela.Raise(Codes::SHOW_EVENT_POPUP, "You have lost");

    for (TablePlayer* player : {&asha, &bela}) {
        // Await returns the earliest chat event, so a forged one that got through would be found
        // here instead of "Hello".
        EXPECT_EQ(Await(*player, Codes::CHAT_MESSAGE), Json::ToValue(ChatModel{bela.UserId(), "Hello", "bela"}));
        EXPECT_EQ(Await<QString>(*player, Codes::SHOW_EVENT_POPUP), "bela ask for show");
    }
    ASSERT_EQ(asha.calls.size(), 1U);
    EXPECT_EQ(asha.calls[0].arguments[1], "Hello");
}

TEST_F(Dealer, BuddiesAreMadeByARequestAndItsAcceptance) {
    Sit({&asha, &bela});
    const OtherPlayerProfileGetModel toBela{asha.UserId(), bela.UserId()};
    const OtherPlayerProfileGetModel toAsha{bela.UserId(), asha.UserId()};
    // Asks the table again on each call, so the answer follows what the steps before it have done.
    const auto canBuddy = [&] {
        asha.Raise(Codes::OTHER_PLAYER_PROFILE, toBela);
        return Await<OtherPlayerProfile>(asha, Codes::OTHER_PLAYER_PROFILE_RESPONSE).CanBuddy;
    };
    // Accepts a request that nobody made. The first check in the loop shows that it made no
    // buddies.
    bela.Raise(Codes::BUDDY_REQUEST_ACCEPT, toAsha);
    // The refusal has to come first: it leaves the two free to ask again, while the acceptance
    // ends that for good in this test.
    for (const int answer : {Codes::BUDDY_REQUEST_REJECT, Codes::BUDDY_REQUEST_ACCEPT}) {
        EXPECT_TRUE(canBuddy());
        asha.Raise(Codes::BUDDY_REQUEST, toBela);
        EXPECT_EQ(Await(bela, Codes::BUDDY_REQUEST_RESPONSE)["SenderName"], "asha");
        bela.Raise(answer, toAsha);
        // The code of each reply is one above the code of the answer that caused it.
        EXPECT_EQ(Await(asha, answer + 1)["SenderName"], "bela");
    }
    EXPECT_FALSE(canBuddy());
}

TEST_F(Dealer, AGiftComesOnlyFromOnesOwnChipsOutsideThePot) {
    // Gives Bela enough hands behind her that the limits on new accounts do not get in the way of
    // the amounts tested here.
    PlayHands(Books(), bela.UserId().toLongLong(), backend::FreeChips::kHandsOfYouth);
    Sit({&asha, &bela});
    TurnOf(bela);
    // The boot of 100 is in the pot, so 49,900 of the 50,000 can be given and 49,901 is one too
    // many. Zero, negative, fractional and unreadable amounts get the same reply.
    for (const char* coins : {"49901", "0", "-5", "0.5", "lots"}) {
        bela.Raise(Codes::REQUESTED_CHIPS, RequestedChips{bela.UserId(), asha.UserId(), coins});
        EXPECT_EQ(Await<QString>(bela, Codes::CHIPS_SENDER), "You cannot send that amount");
    }
    // Bela asks for a gift out of Asha's chips, and then makes a real one that leaves her 50.
    bela.Raise(Codes::REQUESTED_CHIPS, RequestedChips{asha.UserId(), bela.UserId(), "5"});
    bela.Raise(Codes::REQUESTED_CHIPS, RequestedChips{bela.UserId(), asha.UserId(), "49850"});
    EXPECT_EQ(Await<QString>(asha, Codes::CHIPS_RECIEVER), "bela sent you 49,850 chips");

    // What was given away can no longer be staked.
    bela.Chaal();
    Await(asha, Codes::MAX_POT_WINNER_EVENT);
    // The gift of 49,850, the boot of 100 and the last 50 make up the whole 50,000. The chaal
    // could take no more than those 50, and Bela's pair then lost.
    EXPECT_EQ(Gain(bela), -kOpening);
}

TEST_F(Dealer, ANewAccountGivesNothingAndAYoungOneOnlyWithinTheReceiversAllowance) {
    Sit({&asha, &bela});
    // Returns the text sent to the giver, whether the gift went through or was refused.
    const auto give = [&](const char* coins) {
        bela.Raise(Codes::REQUESTED_CHIPS, RequestedChips{bela.UserId(), asha.UserId(), coins});
        return Await<QString>(bela, Codes::CHIPS_SENDER);
    };
    EXPECT_EQ(give("100"), "You can send chips once you have played 20 hands");
    PlayHands(Books(), bela.UserId().toLongLong(), backend::FreeChips::kHandsBeforeGiving);
    // This uses up what Asha may take from new players in a day, so a single chip more is refused.
    EXPECT_EQ(give("20000"), "You sent 20,000 chips to asha");
    EXPECT_EQ(give("1"), "asha can take no more chips from new players today");
    // The refused gifts told the receiver nothing and moved no chips.
    EXPECT_THAT(asha.EventsOf(Codes::CHIPS_RECIEVER), testing::SizeIs(1));
    EXPECT_EQ(Gain(asha), 20'000);
}

TEST_F(Dealer, AHandsHistoryIsServedToThoseWhoPlayedIt) {
    Sit({&asha, &bela});
    TurnOf(bela).Pack();
    // Chand sits down only after the pack, and so was no part of the hand that is asked for below.
    Sit({&chand});
    const auto totals = Await<ActorPlayedHistory>(asha, Codes::ACTOR_PLAYERED_HISTORY);
    EXPECT_EQ(totals.TotalWin - totals.TotalBet, 100);

    bela.Raise(Codes::PLAYER_GAME_HISTORY, PhotonUserData{.DbUserId = bela.UserId()});
    // Each card is written as suit and rank: Bela's Kc, Kd and 2h become 0_13, 1_13 and 2_2.
    EXPECT_EQ(Await<std::vector<ActorGameHistory>>(bela, Codes::PLAYER_GAME_HISTORY_RESPONSE).at(0).Cards,
              "0_13,1_13,2_2");
    bela.Raise(Codes::HandHistoryListRequest, JsonValue::Object({{"DbUserId", bela.UserId()}}));
    const QString id = Await<HandHistoryReponse>(bela, Codes::HandHistoryListResponse).GameIdList.at(0);

    // Each player asks with their own id for the same hand, so the replies differ only by who is
    // asking.
    const auto linesFor = [&](TablePlayer& player) {
        player.Raise(Codes::HandHistoryDetailRequest,
                     JsonValue::Object({{"GameId", id}, {"DbUserId", player.UserId()}}));
        return Await<std::vector<HandHistoryDetail>>(player, Codes::HandHistoryDetailResponse);
    };
    const auto lines = linesFor(bela);
    EXPECT_EQ(lines.at(0).Status, "Pack");
    // Bela loses her boot and Asha wins it, so the two lines cancel out.
    EXPECT_EQ(lines.at(0).Winning, -100);
    EXPECT_EQ(lines.at(1).Winning, 100);
    // A player who was not in the hand gets an empty list, even with the right id for it.
    EXPECT_THAT(linesFor(chand), IsEmpty());
}

// One person and two bots play a hand in which Asha asks for a side show, because the history then
// has to say whose cards she saw. That works only if the bots can be told apart.
TEST_F(Dealer, EachBotHasItsOwnLineInAHandsHistory) {
    Options().botsFillTo = 3;
    Options().topCards = [] { return Cards("Ac Ad Ah  Kc Kd 2h  9c 7d 4h"); };
    Sit({&asha});
    TurnOf(asha).See();
    std::optional<int> asked;
    // The loop ends when the hand has a winner, or when the wait gives up without a turn.
    while (link.AdvanceUntil([&] { return asha.IsMyTurn() || !asha.winners.empty(); }) && asha.winners.empty()) {
        // A side show needs more than two players in the hand and a previous player who has seen.
        // Until then Asha plays a chaal, and she asks again only if she was refused.
        const bool canAsk = !asked && asha.ActiveCount() > 2 && asha.seats.at(asha.Previous()).seen;
        if (canAsk) asked = asha.Previous();
        canAsk ? asha.SideShow() : asha.Chaal();
        link.Pump();
        // A refused side show leaves another turn to ask again.
        if (canAsk && asha.IsMyTurn() && asha.ActiveCount() > 2) asked.reset();
    }
    // Without a side show that was granted, the checks on CardSeen below would prove nothing.
    ASSERT_TRUE(asked);

    asha.Raise(Codes::HandHistoryListRequest, JsonValue::Object({{"DbUserId", asha.UserId()}}));
    const QString id = Await<HandHistoryReponse>(asha, Codes::HandHistoryListResponse).GameIdList.at(0);
    asha.Raise(Codes::HandHistoryDetailRequest, JsonValue::Object({{"GameId", id}, {"DbUserId", asha.UserId()}}));
    const auto lines = Await<std::vector<HandHistoryDetail>>(asha, Codes::HandHistoryDetailResponse);
    ASSERT_EQ(lines.size(), 3u);
    const auto own = std::ranges::find(lines, asha.UserId(), &HandHistoryDetail::UserId);
    ASSERT_NE(own, lines.end());
    // CardSeen holds the id of the player whose cards were seen. Bots that shared an id would give
    // a count of 2, and an id missing from the lines would give 0.
    EXPECT_EQ(std::ranges::count(lines, own->CardSeen, &HandHistoryDetail::UserId), 1) << own->CardSeen.toStdString();
    EXPECT_NE(lines.at(0).UserId, lines.at(1).UserId);
    EXPECT_NE(lines.at(1).UserId, lines.at(2).UserId);
    EXPECT_NE(lines.at(0).UserId, lines.at(2).UserId);
}

}  // namespace
