/*
 * Checks how the game's records turn into text and back, which fields survive, and in what order
 * they are written. It also pins down the flat parser's habits, on which its callers' results
 * depend.
 */
#include <gtest/gtest.h>

#include "foundation/records/JsonUtils.h"
#include "foundation/records/PlayerDataModel.h"
#include "foundation/records/TeenPattiGame.h"

namespace {

using namespace JsonUtils;

TEST(Records, AHandSurvivesItsTextAndResetKeepsTheDealer) {
    TeenPattiGame played;
    played.MaxBlind = 1;
    played.DealerPos = 4;
    played.SetChipsOnTable(Decimal::Parse("150.50"));
    // Position 3 has its turn twice, which crosses the blind limit of 1. The last position is the
    // one before the current turn, hence 5.
    for (const int position : {3, 5, 3}) played.SetPlayerTurnPosition(position);

    TeenPattiGame game;
    game.DeSerialize(played.Serialize());
    EXPECT_EQ(game.GetChipsOnTable().ToString(), "150.50");
    EXPECT_EQ(game.GetLastPlayerTurnPosition(), 5);
    EXPECT_TRUE(game.MaxBlindLimitCrossed());

    game.Reset();
    EXPECT_EQ(game.GetLastPlayerTurnPosition(), -1);
    EXPECT_FALSE(game.MaxBlindLimitCrossed());
    EXPECT_EQ(game.DealerPos, 4);
}

TEST(Records, ALoginAnswerBecomesAProfileThatKeepsItsBank) {
    PlayerDataModel player;
    // The answer says nothing about this field, so it must still be there afterwards.
    player.Difference = "700";
    player.SaveFromUserResponse(Json::Read<UserPojo>(R"({"Name":"Asha","UserName":"asha1","Points":"9.5","Level":3})"));
    const JsonValue saved = Json::ToValue(player);
    EXPECT_EQ(saved.Members().front(), (JsonValue::Member{"PhotonID", -1}));
    // The names cross over: the answer's Name is saved as UserName and its UserName as PlayerName.
    // The number 3 is saved as text.
    for (const auto& [name, text] : std::map<QString, QString>{
             {"UserName", "Asha"}, {"PlayerName", "asha1"}, {"Score", "9.5"}, {"Level", "3"}, {"Difference", "700"}}) {
        EXPECT_EQ(saved[name], JsonValue(text));
    }
}

TEST(Records, APlanIsWrittenWithItsTypeLast) {
    const auto plans = JsonHelper::FromJson<VipPlan>(R"({"Items":[{"PlanType":"vip","PlanId":"7"}]})");
    const QString text = JsonHelper::ToJson(plans);
    EXPECT_TRUE(text.startsWith(R"({"Items":[{"PlanId":"7",)") && text.endsWith(R"("PlanType":"vip"}]})"));
}

TEST(Records, TheFlatParserCutsAtCommasAndSecondColons) {
    using Texts = QMap<QString, QString>;
    // The value of Time is cut at its second colon, so 10:30:15 leaves 10:30, while the link has
    // one colon and stays whole.
    EXPECT_EQ(dictionaryFromJson(R"([{"Id":12,"Time":"10:30:15","Link":"http:\/\/a\/b","Name":"\u0041nn\n"}])"),
              (Texts{{"Id", "12"}, {"Time", "10:30"}, {"Link", "http://a/b"}, {"Name", "Ann\n"}}));
    for (const char* text : {"[]", R"([{"a":"b,c"}])", R"([{"a":1,"a":2}])", R"([{"a":"\q"}])", R"([{"a":"\u12"}])"}) {
        EXPECT_THROW(dictionaryFromJson(text), JsonError) << text;
    }
}

}  // namespace
