/*
 * Plays the part of a player by wrapping the real RoomClient and turning its callbacks into steps
 * that return a result. A step sends a request, then Await lets the network run and dispatches
 * what came until the client's state or the recorded lists show the outcome. On a link, Await
 * pumps without moving the clock, so an outcome that needs a timer has to be reached by advancing
 * the Link. Logging in connects first, and its accepted answer supplies the identity that is
 * published to others.
 */
#include "support/link/ScriptedClient.h"

#include "foundation/records/JsonUtils.h"
#include "foundation/records/PlayerDataModel.h"

namespace {

// Used both for new rooms and for the random join's filter, which must agree if a table made here
// is to be found again.
constexpr int kSeats = 7;
constexpr int kPlayerTtlMs = 5000;

}  // namespace

ScriptedClient::ScriptedClient(Link& link, const QString& address)
    : client_([&] {
          // Sets line_ while client_ is being initialised. That works because line_ is declared
          // before client_: in the other order its default of nullptr would overwrite the pointer.
          std::unique_ptr<LinkTransport> line = link.NewTransport(address);
          line_ = line.get();
          return line;
      }()),
      wait_([&link](const std::function<bool()>&) { link.Pump(); }) {
    // Dispatching after each delivery lets handlers react to one frame before the next arrives.
    line_->afterDelivery = [this] { client_.Dispatch(); };
    client_.AddListener(*this);
    client_.AddEventListener(*this);
}

ScriptedClient::ScriptedClient(std::unique_ptr<RoomTransport> transport, RoomSettings settings, Wait wait)
    : client_(std::move(transport), std::move(settings)), wait_(std::move(wait)) {
    client_.AddListener(*this);
    client_.AddEventListener(*this);
}

// The wait itself reports nothing, and on a link it does not even look at the condition. So the
// last dispatch and test here decide the result.
bool ScriptedClient::Await(const std::function<bool()>& done) {
    const auto dispatched = [&] {
        client_.Dispatch();
        return done();
    };
    wait_(dispatched);
    return dispatched();
}

bool ScriptedClient::Connect() {
    client_.Dispatch();
    client_.Connect(QStringLiteral("v2"));
    Await([this] { return !client_.IsConnecting(); });
    return client_.IsConnected();
}

// The device id comes from the name, so "asha" is always on "device-asha" and two names never
// share a device.
bool ScriptedClient::LogIn(const QString& userName, const QString& password) {
    WebRpcParams params{{"UserType", "Cash"},
                        {"UserName", userName},
                        {"Password", password},
                        {"DoAction", "Login"},
                        {"DeviceId", "device-" + userName}};
    if (!deviceKey.isEmpty()) params.insert("DeviceKey", deviceKey);
    return SendLogin(params);
}

bool ScriptedClient::LogInForPractice(const QString& deviceId) {
    return SendLogin({{"UserType", "Practice"}, {"DeviceId", deviceId}});
}

bool ScriptedClient::SendLogin(WebRpcParams params) {
    if (!Connect()) return false;
    params.insert({{"Name", "Guest"}, {"IsGuest", "1"}, {"DeviceType", "Android"}});
    const JsonValue answer = AskFor("CreateProfile", params);
    // An accepted login must name the same user as the client itself now does. A refused one gives
    // a null answer and fails here, and login keeps the last accepted answer.
    if (client_.UserId().isEmpty() || answer["UserId"].ToString() != client_.UserId()) return false;
    if (answer["SessionKey"].ToString().isEmpty()) return false;

    login = answer;
    // An answer without a key leaves the earlier one in place for the next login.
    if (const QString key = answer["DeviceKey"].ToString(); !key.isEmpty()) deviceKey = key;
    PlayerDataModel profile;
    profile.SaveFromUserResponse(Json::FromValue<JsonUtils::UserPojo>(login));
    // The profile goes into the player properties, so the session key and the device's identifiers
    // are emptied before it is published.
    profile.SessionKey = profile.UniqueDeviceIdentifier = profile.DeviceToken = QString();
    client_.SetPlayerProperties({{"profile", Json::Write(profile)}});
    return true;
}

std::optional<QString> ScriptedClient::Ask(const QString& method, WebRpcParams params) {
    if (!client_.UserId().isEmpty() && !params.contains("UserId")) params.insert("UserId", client_.UserId());
    // Both counts are taken before sending, so only what comes after counts: with three answers
    // recorded, the search starts at index 3. Handlers must not remove entries from either list
    // during the wait.
    const std::size_t answered = answers.size();
    const std::size_t refused = errors.size();
    if (!client_.WebRpc(method, params)) return std::nullopt;
    // The table rules may come unasked at any moment after the welcome.
    const auto answer = [&] {
        const auto found = std::find_if(answers.begin() + answered, answers.end(),
                                        [&](const WebRpcResponse& each) { return each.method == method; });
        return found == answers.end() ? std::nullopt : std::optional(found->text);
    };
    // Any new error ends the wait, whichever request it belongs to, and so does a lost connection.
    // Without one of these a refusal would be waited for in vain.
    Await([&] { return answer() || errors.size() > refused || !client_.IsConnected(); });
    return answer();
}

JsonValue ScriptedClient::AskFor(const QString& method, const WebRpcParams& params) {
    const std::optional<QString> text = Ask(method, params);
    if (!text) return {};
    const JsonValue answer = JsonValue::Parse(*text);
    // [x] gives x, while [x, y] stays a list.
    return answer.Items().size() == 1 ? answer.Items().front() : answer;
}

RoomOptions ScriptedClient::TableOptions(const RoomProperties& properties) {
    RoomOptions options{kSeats, kPlayerTtlMs, {kPlugin}, properties, {"C0"}};
    // The mark that JoinRandom's filter "C0 = 1" asks for; without it a random join would not
    // match the room.
    options.properties.insert("C0", 1);
    return options;
}

bool ScriptedClient::JoinTable(const QString& lobby, const RoomProperties& properties) {
    if (JoinRandom(lobby)) return true;
    // Finding no table is expected here and leads to a new one, so it is not left among the errors
    // that a test may check. Other errors stay.
    if (!errors.empty() && errors.back().code == RoomErrorCode::NoMatch) errors.pop_back();
    // The server names a room that has no name.
    return JoinOrCreate({}, lobby, TableOptions(properties));
}

bool ScriptedClient::JoinRandom(const QString& lobby) {
    return AwaitJoin(client_.JoinRandomRoom({{lobby}, QStringLiteral("C0 = 1"), kSeats}));
}

bool ScriptedClient::JoinOrCreate(const QString& room, const QString& lobby, const RoomOptions& options) {
    return AwaitJoin(client_.JoinOrCreateRoom(room, options, {lobby}));
}

// A request that was not sent is not waited for. Leaving the Joining state may also mean a refusal
// or a lost line, so being in a room is checked as well.
bool ScriptedClient::AwaitJoin(bool sent) {
    return sent && Await([this] { return client_.State() != RoomClientState::Joining; }) && client_.InRoom();
}

bool ScriptedClient::Leave() {
    return client_.LeaveRoom() && Await([this] { return client_.State() == RoomClientState::ConnectedToMaster; });
}

std::vector<RaisedEvent> ScriptedClient::EventsOf(std::uint8_t code) const {
    std::vector<RaisedEvent> found;
    std::ranges::copy_if(events, std::back_inserter(found),
                         [&](const RaisedEvent& event) { return event.code == code; });
    return found;
}

// Recorded before the handler is called, so the handler finds the event in the list. It is called
// even with recording off. On a link this runs inside Pump, where a nested Pump does nothing, so a
// waiting step in a handler would get no further.
void ScriptedClient::OnRaisedEvent(const RaisedEvent& event) {
    if (recording) events.push_back(event);
    if (onEvent) onEvent(event);
}

void ScriptedClient::OnRemoteCall(const RemoteCall& call) {
    if (recording) calls.push_back(call);
    if (onCall) onCall(call);
}
