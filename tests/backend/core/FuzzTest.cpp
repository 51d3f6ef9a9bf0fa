
/*
 * Throws plausible and damaged input at a server that runs inside the test on a simulated clock.
 * One test keeps six clients at work and sends the frames that PlausibleFrame builds, whole or
 * mutated, straight down a client's line; it stops at the first server fault and at the end checks
 * that connections, rooms and ledger have settled. The other mutates page requests and picture
 * uploads and accepts answers from 200 to 499. The random choices come from a Mutator, and time
 * passes only when the test advances the Link.
 */
#include "backend/store/Store.h"
#include "support/fuzz/Mutator.h"
#include "support/link/ScriptedClient.h"

namespace {

using namespace std::chrono_literals;

const QStringList kLobbies{"teenpatti", "normal_table1150", "variation11100", "private_table11_500"};

const QStringList kMethods{"CreateProfile",
                           "GetProfile",
                           "getscorewithsessionkeyappversion",
                           "getplanlist",
                           "planpurchase",
                           "createtable",
                           "jointable",
                           "redeemreferral",
                           "notificationlist",
                           "readnotification",
                           "redeembonus",
                           "RedeemOffer",
                           "updatedevicetoken",
                           "updateprofilepic",
                           "defaultuserdata",
                           "getuserdatanew",
                           "redeemvideobonus",
                           "withdrawalrequest",
                           "getplayerstatistics",
                           "sendinvitegamerequest",
                           "sendremovebuddyrequest",
                           "getroomname",
                           "getplayergamehistory"};

// What an honest client might send next, whether or not this is the moment for it.
frames::FromClient PlausibleFrame(Mutator& dice, ScriptedClient& player) {
    // The second id lies next to the sender's own: for 7 it is 6, 7 or 8, so a request may also
    // name its own sender as the other party.
    const QString me = player.UserId();
    const QString other = QString::number(me.toLongLong() + dice.Below(3) - 1);
    // Gives 50, 100, 200 or 400.
    const QString stake = QString::number(50 << dice.Below(4));
    // Both positions are drawn without a look at the real seats, so a frame may name someone
    // else's seat, an empty one, or the same one twice.
    const int from = dice.Below(4);
    const int to = dice.Below(4);
    const RoomProperties profile = player.Client().LocalPlayer().properties;
    const TypedLobby lobby{dice.Pick(kLobbies)};

    const auto json = [](std::initializer_list<JsonValue::Member> members) {
        return JsonValue::Object(members).Serialize();
    };
    const QString move = json({{"UserId", me}, {"Points", stake}, {"ChalStatus", "blind"}, {"HammerValue", "15"}});
    const QString pair = json({{"from", from}, {"to", to}});
    const QString about = json({{"UserId", me}, {"RequestedPlayerId", other}, {"DbUserId", me}, {"GameId", "1"}});
    // The content of an event is JSON text, so a bare string has to bring its own quotes. Code 58
    // goes without content.
    const std::vector<frames::Raise> events{
        {22, about},
        {24, about},
        {25, about},
        {26, about},
        {36, json({{"FromUserId", me}, {"ToUserId", other}, {"Coins", stake}})},
        {52, move},
        {55, json({{"ActorNr", player.ActorNumber()}, {"DbUserId", me}, {"Position", from}})},
        {56, move},
        {57, move},
        {58},
        {59, pair},
        {60, move},
        {61, pair},
        {62, json({{"PlayerStatus", dice.OneIn(3)}})},
        {64, '"' + me + '"'},
        {70, about},
        {72, about},
        {74, about},
        {76, about},
        {79, "\"hukum_table\""},
        {81, json({{"UserId", me}, {"message", "hello"}, {"UserName", "me"}})},
        {83, "\"me ask for show\""},
        {84, json({{"UserId", me}, {"MaxScore", stake}})},
        {199, about}};
    const std::vector<frames::Call> calls{{"PlayChaal", {stake, dice.Below(2)}},
                                          {"PlayerCardSee", {from}},
                                          {"PlayerMessage", {from, "hello"}},
                                          {"ShowPlayerRpc", {stake, 0, from, to}},
                                          {"SideShowPlayerRpc", {stake, 1, from, to}},
                                          {"HammerPlayerRpc", {stake, 1, from, to}},
                                          {"SideShowAcceptRpc"},
                                          {"SideShowRejectRpc"}};
    // One set of parameters serves every name in kMethods, so a picked method finds its own keys
    // among others that it did not ask for. The session key is the live one from the login.
    const WebRpcParams params{{"UserId", me},
                              {"BuddyId", other},
                              {"Coins", stake},
                              {"Id", "1"},
                              {"PlanId", "1"},
                              {"Receipt", "test-store:1:2"},
                              {"TableNo", "123456"},
                              {"ReferralCode", "ABC"},
                              {"DeviceId", "device"},
                              {"DeviceToken", "1"},
                              {"PicUrl", "/avatars/avatar_1.png"},
                              {"SessionKey", player.login["SessionKey"].ToString()},
                              {"MobileNo", "9876543210"}};

    // Calls hold two of the four places, so they come up about twice as often as events or web
    // requests. Every pick here draws from the dice even when the rare list is used in the end, so
    // adding or moving a pick shifts all later draws.
    const std::vector<frames::FromClient> common{dice.Pick(events), dice.Pick(calls), dice.Pick(calls),
                                                 frames::WebRpc{dice.Pick(kMethods), params}};
    // These log in, log out, join, leave or rewrite properties, and can take a player away from
    // the table where the common frames have something to act on. They are used about once in ten
    // calls.
    const std::vector<frames::FromClient> rare{
        frames::Hello{"teenpatti", "v2", "token"},
        frames::LogOut{},
        frames::ListRooms{lobby},
        frames::Join{frames::JoinMode::JoinOrCreate, "room" + stake, lobby, ScriptedClient::TableOptions(), profile},
        frames::JoinRandom{{lobby, "C0 = 1", 7, MatchmakingMode::RandomMatching, {{"C0", 1}}}, profile},
        frames::Leave{true},
        frames::SetPlayer{profile, true},
        frames::SetRoom{{{"PotValue", stake}}}};
    return dice.Pick(dice.OneIn(10) ? rare : common);
}

// The slots start empty and are filled when first drawn. A round may send nonsense, so refusals
// are expected; what must hold is that none of them is a ServerFault and that nothing is left over
// afterwards.
TEST(Fuzz, ServerFrames) {
    Link link;
    Mutator mutator;
    std::vector<std::unique_ptr<ScriptedClient>> players(6);
    for (int round = 0; round < Mutator::Rounds(4000); ++round) {
        const int index = mutator.Below(std::ssize(players));
        // A reference to the slot, so that the reset and the new client below replace the one in
        // the vector.
        std::unique_ptr<ScriptedClient>& player = players[index];
        // Raw frames leave the client's idea of its state behind, so it is replaced now and then.
        if (!player || player->Client().UserId() != player->UserId() || mutator.OneIn(40)) {
            // The same device, which logs in with its key and so is not held to the bound of an account's logins.
            const QString deviceKey = player ? player->deviceKey : QString();
            // The key has to be copied before this line destroys the client that holds it. The old
            // client is gone, and a second has passed, before the same name logs in again.
            player.reset();
            link.Advance(1s);
            // The last two parts of the address are made from the round: round 300 gives 1 and 44.
            // They do not repeat within 65,536 rounds.
            player =
                std::make_unique<ScriptedClient>(link, QStringLiteral("10.0.%1.%2").arg(round / 256).arg(round % 256));
            player->recording = false;
            player->deviceKey = deviceKey;
            // The name follows the slot and not the round, so a replaced client comes back to its
            // old account. The login must work in spite of the frames sent earlier in that name.
            ASSERT_TRUE(player->LogIn(QStringLiteral("fuzzer%1").arg(index))) << "round " << round;
            player->JoinTable(kLobbies[1]);
        }

        const QByteArray frame = frames::EncodeFromClient(PlausibleFrame(mutator, *player));
        // About one frame in three goes out whole, which lets the game move on; the others are
        // damaged after encoding, so the decoder meets broken bytes too.
        const QByteArray input = mutator.OneIn(3) ? frame : mutator.Mutate(frame);
        // Without this, an error from an earlier round would be blamed on the input of this one.
        player->errors.clear();
        // Goes to the line directly, past the client, which therefore does not learn that it has
        // left or logged out.
        player->Line().Send(input);
        link.Advance(backend::Millis(mutator.Below(400)));
        // Only the sender's errors are looked at, and other codes are proper answers to bad input.
        // The failing bytes are printed so that the case can be repeated.
        for (const RoomError& error : player->errors) {
            ASSERT_NE(error.code, RoomErrorCode::ServerFault) << input.toStdString();
        }
    }

    // Destroying the clients drops their lines, and the ten minutes let the server run out what it
    // still keeps for them. A count above zero means that some input left a connection or a room
    // behind.
    players.clear();
    link.Advance(10min);
    EXPECT_EQ(link.Server().Rooms().ConnectionCount(), 0u);
    EXPECT_EQ(link.Server().Rooms().RoomCount(), 0u);
    EXPECT_TRUE(link.Server().Books().ledger.Audit());
}

TEST(Fuzz, ServerHttp) {
    Link link;
    ScriptedClient player(link);
    ASSERT_TRUE(player.LogIn("uploader"));
    // fromHex skips the spaces, which only set the groups apart. The upload below must accept
    // these bytes before they are worth mutating.
    const QByteArray jpeg = QByteArray::fromHex("ffd8 ffdb00040000 ffc0000b080010001001011100 ffda0002 00 ffd9");
    const QByteArray credentials =
        ("UserId=" + player.UserId() + "&SessionKey=" + player.login["SessionKey"].ToString()).toLatin1();
    // Base64 contains +, / and =, which have meanings of their own in a form body, so the text is
    // percent-encoded as well.
    const auto form = [&](const QByteArray& picture) {
        return credentials + "&ProfilePic=" + picture.toBase64().toPercentEncoding();
    };
    const QByteArray upload = "/api/UploadProfilePic";
    // The undamaged upload has to succeed first; otherwise the mutated ones might all be refused
    // for one plain reason and show nothing.
    ASSERT_EQ(link.Http({"POST", upload, {}, form(jpeg)}).status, 200);
    const QByteArrayList pages{"/avatars/avatar_1.png", "/pictures/1.jpg",
                               "/privacypolicy/PlayerAccountHistory?e=AAAAAAAAAAAAAAAAAAAAAA=="};

    Mutator mutator;
    for (int round = 0; round < Mutator::Rounds(3000); ++round) {
        // The two uploads are damaged at different depths. Mutating the whole form can break the
        // credentials or the encoding, while mutating the picture first leaves a well-formed form,
        // so the damage gets as far as the picture itself.
        const backend::HttpRequest requests[] = {{"GET", mutator.Mutate(mutator.Pick(pages))},
                                                 {"POST", upload, {}, mutator.Mutate(form(jpeg))},
                                                 {"POST", upload, {}, form(mutator.Mutate(jpeg))}};
        const backend::HttpRequest& request = mutator.Pick(requests);
        const int status = link.Http(request).status;
        // A 4xx status is a fair answer to a broken request; a 5xx means that the input got the
        // better of the server.
        ASSERT_TRUE(status >= 200 && status < 500)
            << status << ' ' << (request.target + ' ' + request.body).toPercentEncoding("/ =&").toStdString();
        // At a minute a round, 3000 rounds cover fifty hours of server time.
        link.Advance(1min);
    }
}

}  // namespace
