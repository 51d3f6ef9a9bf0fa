/*
 * Tests what a room plugin is told and what it can decide, with a plugin that records its hooks as
 * short texts such as "join 1", the number being the actor's. The fixture attaches the factory to
 * the room service, which asks it for a plugin when a room opens in a lobby it serves. Each room's
 * plugin writes into the factory's one list, so a test reads the hooks of all rooms there in the
 * order they came.
 */
#include "backend/rooms/RoomsFixture.h"

namespace {

using backend::Actor;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto kServed = "served";
constexpr std::uint8_t kWelcome = 11;
constexpr std::uint8_t kKickMe = 20;
constexpr std::uint8_t kThrow = 99;

// Writes down its hooks, and does just enough to show what a plugin can.
class Witness final : public backend::RoomPluginFactory {
public:
    QString Name() const override { return "witness"; }
    bool Serves(const QString& lobby) const override { return lobby.startsWith(kServed); }
    std::unique_ptr<backend::RoomPlugin> Create(backend::RoomHost& room) override {
        // Serves claims every lobby whose name begins with "served", but a plugin is made for the
        // exact name only. For "served badly" the result is null, and the room must then not come
        // into being.
        return room.Address().lobby == kServed ? std::make_unique<Plugin>(*this, room) : nullptr;
    }

    // Hands over the hooks and leaves the list empty, so that the next check sees only newer ones.
    std::vector<std::string> Take() { return std::exchange(hooks_, {}); }

    // The user id that Refusal turns away. It is read at each call, so a test may set it while
    // rooms are already open.
    QString barred;

private:
    class Plugin final : public backend::RoomPlugin {
    public:
        Plugin(Witness& witness, backend::RoomHost& room) : witness_(witness), room_(room) {}

        int Capacity() const override { return 7; }
        std::optional<QString> Refusal(const QString& userId) override {
            return userId == witness_.barred ? std::optional<QString>("barred") : std::nullopt;
        }
        void OnJoin(const Actor& actor) override {
            Note("join", actor);
            room_.Send({actor.number, -1}, RaisedEvent{kWelcome});
        }
        void OnLeave(const Actor& actor) override { Note("leave", actor); }
        void OnDrop(const Actor& actor) override { Note("drop", actor); }
        void OnReturn(const Actor& actor) override { Note("return", actor); }
        void OnEvent(const Actor& actor, const RaisedEvent& event) override {
            // Thrown before the note is made, so this event never appears among the hooks.
            if (event.code == kThrow) throw std::runtime_error("expected by the test");
            // The note that follows still uses the actor. Removing even the last one must
            // therefore leave the room, its plugin and the actor alive until this hook returns.
            if (event.code == kKickMe) room_.Remove(actor.number);
            Note("event", actor);
        }
        void OnRemoteCall(const Actor& actor, const RemoteCall&) override { Note("call", actor); }
        // Replaces whatever the client wrote under this key: a profile of "false" reaches the
        // others as "true".
        void OnPropertyWrite(const QString&, RoomProperties& changes) override { changes.insert("profile", "true"); }

    private:
        void Note(const std::string& hook, const Actor& actor) {
            witness_.hooks_.push_back(hook + ' ' + std::to_string(actor.number));
        }

        Witness& witness_;
        backend::RoomHost& room_;
    };

    std::vector<std::string> hooks_;
};

class RoomPluginTest : public RoomsFixture {
protected:
    // Attached before any player enters, so that the first room already has its plugin.
    RoomPluginTest() { Rooms().Attach(link.Server().Web(), &witness); }

    Witness witness;
};

TEST_F(RoomPluginTest, NothingPassesBetweenClientsUnlessThePluginSendsIt) {
    // Asks for 64 seats, but the plugin's capacity of 7 is what counts.
    ScriptedClient& cheat = PlayerIn("table", kServed, Listed(64));
    ScriptedClient& victim = PlayerIn("table", kServed);
    EXPECT_EQ(victim.Client().Room()->maxPlayers, 7);
    ASSERT_EQ(victim.events.size(), 1u);
    EXPECT_TRUE(victim.events[0].FromServer());

    cheat.Client().RaiseEvent(16, "I win", Receivers::All);
    cheat.Client().CallRemote("ShowWinnerRpc", {0});
    cheat.Client().SetRoomProperties({{"PotValue", "999"}});
    cheat.Client().SetPlayerProperties({{"profile", "false"}});
    link.Pump();

    // The event and the call reached the plugin, which passed neither on. The one event that the
    // victim holds is still the welcome.
    EXPECT_THAT(witness.Take(), ElementsAre("join 1", "join 2", "event 1", "call 1"));
    EXPECT_EQ(victim.events.size(), 1u);
    EXPECT_THAT(victim.calls, IsEmpty());
    EXPECT_TRUE(victim.Client().RoomProperty("PotValue").IsNull());
    EXPECT_EQ(victim.Client().FindPlayer(1)->properties["profile"], RoomValue("true"));
}

TEST_F(RoomPluginTest, ItDecidesWhichRoomsThereAreAndWhoEnters) {
    PlayerIn("table", kServed);
    ScriptedClient& player = Player();
    // Three rooms that must not open: one for which the factory returns null, one that names the
    // plugin in a lobby it does not serve, and one that names another plugin in a lobby it does.
    EXPECT_FALSE(player.JoinOrCreate("a", "served badly", {}));
    EXPECT_FALSE(player.JoinOrCreate("b", kRelay, {.plugins = {"witness"}}));
    EXPECT_FALSE(player.JoinOrCreate("c", kServed, {.plugins = {"another"}}));
    // From here on the player is barred at random, by name and from a new room alike.
    witness.barred = player.UserId();
    EXPECT_FALSE(player.JoinRandom(kServed));
    EXPECT_FALSE(player.JoinOrCreate("table", kServed, {}));
    EXPECT_FALSE(player.JoinOrCreate("d", kServed, {}));
    EXPECT_EQ(Rooms().RoomCount(), 1u);
}

TEST_F(RoomPluginTest, ADroppedPlayerReturnsToTheSameActorOrGivesItUpByGoingElsewhere) {
    PlayerIn("older", kServed);
    ScriptedClient& player = PlayerIn("table", kServed);
    witness.Take();
    player.Line().Cut();
    // The plugin's room keeps the seat after five minutes, though the player is no longer
    // connected.
    link.Advance(std::chrono::minutes(5));
    EXPECT_FALSE(Rooms().SeatOf(player.UserId())->connected);

    player.Line().Restore();
    // "older" has room too and would come first, but a kept seat outranks it.
    ASSERT_TRUE(player.Connect() && player.JoinRandom(kServed));
    EXPECT_EQ(RoomOf(player), "table");

    // This time the server has not noticed the loss when the client is back.
    player.Line().Stall();
    player.Client().Disconnect();
    ASSERT_TRUE(player.Connect() && player.JoinOrCreate("elsewhere", kRelay, {}));
    // The first drop and return are the cut line. The second drop is noticed only when the player
    // connects anew, and joining elsewhere turns it into a leave.
    EXPECT_THAT(witness.Take(), ElementsAre("drop 1", "return 1", "drop 1", "leave 1"));
    // "table" went with its only actor, so "older" and "elsewhere" remain.
    EXPECT_EQ(Rooms().RoomCount(), 2u);
}

TEST_F(RoomPluginTest, ItsFaultHarmsNobodyAndItMayRemoveItsLastActor) {
    ScriptedClient& player = PlayerIn("table", kServed);
    player.Client().RaiseEvent(kThrow, {});
    player.Client().RaiseEvent(kKickMe, {});
    link.Pump();
    EXPECT_EQ(LastError(player), RoomErrorCode::ServerFault);
    // The fault left no note and did not close the room, since the next event still arrived. The
    // leave comes after the event that caused it.
    EXPECT_THAT(witness.Take(), ElementsAre("join 1", "event 1", "leave 1"));
    EXPECT_EQ(player.Client().State(), RoomClientState::ConnectedToMaster);
    EXPECT_EQ(Rooms().RoomCount(), 0u);
}

}  // namespace
