/*
 * Drives a RoomClient over an in-memory link and checks which callbacks it makes, in which order
 * and in which frame. A Diary listens and writes each callback down; Frame moves the link's
 * traffic, dispatches the client and hands over the entries made since the last look. A second,
 * scripted client holds a room open and sends events and calls. Tests that need a room begin with
 * LogIn or JoinOther, which leave the diary empty.
 */
#include "support/link/ScriptedClient.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

const TypedLobby kLobby{"teenpatti"};

// Writes down its callbacks in the order they come.
class Diary : public RoomListener, public RoomEventListener {
public:
    // Empties the diary as it reads it, so each check sees only what came since the one before.
    std::vector<std::string> Take() { return std::exchange(entries_, {}); }

    void OnConnected() override { Note("connected"); }
    void OnConnectedToMaster() override { Note("master"); }
    void OnConnectionFailed(const RoomError&) override { Note("failed"); }
    void OnDisconnected() override { Note("disconnected"); }
    void OnJoinedLobby() override { Note("lobby"); }
    void OnLeftLobby() override { Note("left lobby"); }
    void OnCreatedRoom() override { Note("created"); }
    void OnJoinedRoom() override { Note("joined"); }
    void OnLeftRoom() override { Note("left"); }
    void OnCreateRoomFailed(const RoomError&) override { Note("no create"); }
    void OnJoinRoomFailed(const RoomError&) override { Note("no join"); }
    void OnRandomJoinFailed(const RoomError&) override { Note("no match"); }
    void OnRaisedEvent(const RaisedEvent& event) override { Note("event " + std::to_string(event.code)); }
    void OnRemoteCall(const RemoteCall& call) override { Note(call.method.toStdString()); }

    // Runs inside the callback, after the entry is stored, so a test can leave the room, destroy a
    // listener or throw from there without losing the entry.
    std::function<void()> afterEach;

private:
    void Note(std::string entry) {
        entries_.push_back(std::move(entry));
        if (afterEach) afterEach();
    }

    std::vector<std::string> entries_;
};

// The client under test is dispatched by hand, as the game's is; a scripted player keeps it company.
class RoomClientTest : public testing::Test {
protected:
    RoomClientTest() { client.AddListener(diary); }

    // Pump comes first so that answers already on their way are dispatched in this same frame.
    std::vector<std::string> Frame() {
        link.Pump();
        client.Dispatch();
        return diary.Take();
    }

    // The profile call has to be answered before the client has a user id. The other player then
    // opens "room", which the tests join or collide with.
    void LogIn() {
        client.Connect("v2");
        Frame();
        client.WebRpc("CreateProfile", {{"UserType", "Practice"}, {"DeviceId", "mine"}, {"IsGuest", "1"}});
        Frame();
        ASSERT_FALSE(client.UserId().isEmpty());
        ASSERT_TRUE(other.LogInForPractice("theirs"));
        ASSERT_TRUE(other.JoinOrCreate("room", kLobby.name, {}));
    }

    void JoinOther() {
        LogIn();
        client.JoinRoom("room");
        ASSERT_THAT(Frame(), ElementsAre("joined"));
    }

    // The order matters: the link comes before all that is built on it, and line takes its
    // reference before the transport is moved into the client. Moving the pointer leaves the
    // object where it is, so line stays valid.
    Link link;
    std::unique_ptr<LinkTransport> transport = link.NewTransport();
    LinkTransport& line = *transport;
    RoomClient client{std::move(transport)};
    Diary diary;
    ScriptedClient other{link};
};

TEST_F(RoomClientTest, NothingChangesBeforeDispatchYetKeepAlivesAreAnswered) {
    EXPECT_TRUE(client.Connect("v2"));
    EXPECT_FALSE(client.Connect("v2"));
    // A minute passes on the link without a Dispatch. The connection survives it, yet the client
    // still says it is connecting and makes no callback.
    link.Advance(60s);
    EXPECT_THAT(diary.Take(), IsEmpty());
    EXPECT_TRUE(client.IsConnecting());
    EXPECT_FALSE(client.WebRpc("defaultuserdata", {}));

    EXPECT_THAT(Frame(), ElementsAre("connected", "master"));
    EXPECT_TRUE(client.IsConnectedAndReady());
}

TEST_F(RoomClientTest, AFailedAttemptEndsDisconnectedAndCanBeRepeated) {
    link.Crash();
    client.Connect("v2");
    EXPECT_THAT(Frame(), ElementsAre("failed", "disconnected"));
    link.Start();
    EXPECT_TRUE(client.Reconnect());
    EXPECT_THAT(Frame(), ElementsAre("connected", "master"));

    // Reconnect is accepted before the disconnect has been dispatched, and a single frame then
    // reports the end of the old connection ahead of the new one.
    client.Disconnect();
    EXPECT_TRUE(client.Reconnect());
    EXPECT_THAT(Frame(), ElementsAre("disconnected", "connected", "master"));
}

TEST_F(RoomClientTest, EachKindOfJoinReportsItsOwnOutcome) {
    LogIn();
    client.JoinLobby(kLobby);
    EXPECT_THAT(Frame(), ElementsAre("lobby"));
    EXPECT_EQ(client.RoomList(), QStringList{"room"});
    client.LeaveLobby();
    EXPECT_THAT(Frame(), ElementsAre("left lobby"));

    // The other player already holds "room", so creating it fails. Until that outcome is
    // dispatched, a further join is refused at once by its return value.
    client.CreateRoom("room", {}, kLobby);
    EXPECT_FALSE(client.JoinRoom("room")) << "one join at a time";
    EXPECT_THAT(Frame(), ElementsAre("no create"));
    client.JoinRoom("nowhere");
    EXPECT_THAT(Frame(), ElementsAre("no join"));
    client.JoinRandomRoom({kLobby, "C0 = 1"});
    EXPECT_THAT(Frame(), ElementsAre("no match"));

    // No room has this name yet, so the same call both creates and joins, in that order, and makes
    // this client the master.
    client.JoinOrCreateRoom("mine", {}, kLobby);
    EXPECT_THAT(Frame(), ElementsAre("created", "joined"));
    EXPECT_TRUE(client.IsMasterClient());
    client.LeaveRoom();
    EXPECT_THAT(Frame(), ElementsAre("left", "master"));
}

TEST_F(RoomClientTest, LeavingTakesBackAJoinWhicheverWayItEnds) {
    LogIn();
    // Left before any answer came: the join succeeds on the server but "joined" is never reported,
    // only the return. In the second half the join fails, and neither "no join" nor "left"
    // appears, because there was no room to leave.
    client.JoinRoom("room");
    EXPECT_TRUE(client.LeaveRoom());
    EXPECT_THAT(Frame(), ElementsAre("left", "master"));
    EXPECT_EQ(other.Client().Players().size(), 1u);

    client.JoinRoom("nowhere");
    client.LeaveRoom();
    EXPECT_THAT(Frame(), ElementsAre("master"));
}

TEST_F(RoomClientTest, TrafficIsHeldInOrderForTheFirstListenerButNotPastTheRoom) {
    JoinOther();
    other.Client().RaiseEvent(11, "rules");
    other.Client().CallRemote("PlayChaal", {"50", 0});
    other.Client().RaiseEvent(9, {});
    // Without an event listener nothing is delivered, but the traffic is kept, events and remote
    // calls in one common order.
    EXPECT_THAT(Frame(), IsEmpty());

    client.AddEventListener(diary);
    // Adding a listener delivers nothing by itself; what was held comes with the next dispatch.
    EXPECT_THAT(diary.Take(), IsEmpty());
    EXPECT_THAT(Frame(), ElementsAre("event 11", "PlayChaal", "event 9"));

    client.RemoveEventListener(diary);
    // Event 12 is dispatched and held with nobody listening, and 13 is still on its way when the
    // client leaves. A listener added after that gets neither.
    other.Client().RaiseEvent(12, {});
    Frame();
    other.Client().RaiseEvent(13, {});
    client.LeaveRoom();
    client.AddEventListener(diary);
    EXPECT_THAT(Frame(), ElementsAre("left", "master"));
}

TEST_F(RoomClientTest, ACallToAllRunsOnItsSenderAtOnceAndOnlyOnce) {
    JoinOther();
    client.AddEventListener(diary);
    client.CallRemote("PlayerCardSee", {3});
    // No frame has run yet: the sender's own call is made directly inside CallRemote. The empty
    // frame after it shows that the server sends no second copy back.
    EXPECT_THAT(diary.Take(), ElementsAre("PlayerCardSee"));
    EXPECT_THAT(Frame(), IsEmpty());
    ASSERT_EQ(other.calls.size(), 1u);
    EXPECT_EQ(other.calls[0].arguments, std::vector<RoomValue>{3});
    EXPECT_EQ(other.calls[0].sender, client.LocalPlayer().actor);
}

TEST_F(RoomClientTest, TheReturnToMasterWaitsAFrameWhenAHandlerLeaves) {
    JoinOther();
    client.AddEventListener(diary);
    other.Client().RaiseEvent(164, {});
    // Brings the event to the client before the Leave is sent, so that "left" can only queue up
    // behind it.
    link.Pump();
    // The server puts the client out as well, so that its "left" is already waiting behind the event.
    line.Send(frames::EncodeFromClient(frames::Leave{}));
    diary.afterEach = [&] { client.LeaveRoom(); };
    // The handler's own LeaveRoom ends this frame's callbacks after the event, although "left" is
    // ready; it follows in the next frame.
    EXPECT_THAT(Frame(), ElementsAre("event 164"));
    EXPECT_THAT(Frame(), ElementsAre("left", "master"));
}

TEST_F(RoomClientTest, ListenersMayThrowOrVanishWhileOthersAreCalled) {
    auto doomed = std::make_unique<Diary>();
    Diary last;
    client.AddListener(*doomed);
    client.AddListener(last);
    // diary was added first, so it destroys the next listener in line while the callback is still
    // going round. On the second callback doomed is already null and the reset does nothing, but
    // the throw happens again.
    diary.afterEach = [&] {
        doomed.reset();
        throw std::runtime_error("expected by the test");
    };
    client.Connect("v2");
    Frame();
    EXPECT_THAT(last.Take(), ElementsAre("connected", "master"));
}

}  // namespace
