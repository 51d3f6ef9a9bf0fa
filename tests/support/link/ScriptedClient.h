#pragma once

#include <functional>

#include "platform/json/JsonValue.h"
#include "platform/services/rooms/RoomClient.h"
#include "support/link/Link.h"

// A player without screens: the real room client, which logs in, joins, and records what it is told.
// The steps that wait are for a test's body; a handler uses Client() directly.
class ScriptedClient : public RoomListener, public RoomEventListener {
public:
    // Lets the network run until the condition holds, or for as long as is reasonable.
    using Wait = std::function<void(const std::function<bool()>& done)>;

    static constexpr auto kPassword = "correct horse";
    static constexpr auto kPlugin = "RoriviZoviZoraz";

    // On a link everything is dispatched as it arrives, and waiting does not move the clock.
    explicit ScriptedClient(Link& link, const QString& address = Link::kClientAddress);
    ScriptedClient(std::unique_ptr<RoomTransport> transport, RoomSettings settings, Wait wait);

    RoomClient& Client() { return client_; }
    // Only on a link.
    LinkTransport& Line() { return *line_; }
    int ActorNumber() const { return client_.LocalPlayer().actor; }
    // Of the last accepted login.
    QString UserId() const { return login["UserId"].ToString(); }

    // Each returns whether it succeeded.
    bool Await(const std::function<bool()>& done);
    bool Connect();
    // These connect if need be, register a new name, and publish the "profile".
    bool LogIn(const QString& userName, const QString& password = kPassword);
    bool LogInForPractice(const QString& deviceId);
    // As the table screen does: a random join, or else a new room with the dealer.
    bool JoinTable(const QString& lobby, const RoomProperties& properties = {});
    bool JoinRandom(const QString& lobby);
    bool JoinOrCreate(const QString& room, const QString& lobby, const RoomOptions& options = TableOptions({}));
    bool Leave();

    // The answer's text; nothing when refused. "UserId" is filled in when it is missing and there is a login.
    std::optional<QString> Ask(const QString& method, WebRpcParams params = {});
    // The answer as JSON, out of its brackets when it is a list of one; null when refused.
    JsonValue AskFor(const QString& method, const WebRpcParams& params = {});

    static RoomOptions TableOptions(const RoomProperties& properties = {});

    std::vector<RaisedEvent> EventsOf(std::uint8_t code) const;

    JsonValue login;
    // As the game keeps it with its saved login: given by the last password login, and sent with each one after it.
    QString deviceKey;
    // Turn off for a long run.
    bool recording = true;
    std::vector<RaisedEvent> events;
    std::vector<RemoteCall> calls;
    std::vector<WebRpcResponse> answers;
    std::vector<PushMessage> pushes;
    std::vector<RoomError> errors;  // refusals and failed joins

    std::function<void(const RaisedEvent&)> onEvent;
    std::function<void(const RemoteCall&)> onCall;

    void OnRaisedEvent(const RaisedEvent& event) override;
    void OnRemoteCall(const RemoteCall& call) override;
    void OnWebRpcResponse(const WebRpcResponse& response) override { answers.push_back(response); }
    void OnPush(const PushMessage& message) override { pushes.push_back(message); }
    void OnRefused(const RoomError& error) override { errors.push_back(error); }
    void OnCreateRoomFailed(const RoomError& error) override { errors.push_back(error); }
    void OnJoinRoomFailed(const RoomError& error) override { errors.push_back(error); }
    void OnRandomJoinFailed(const RoomError& error) override { errors.push_back(error); }

private:
    bool SendLogin(WebRpcParams params);
    bool AwaitJoin(bool sent);

    LinkTransport* line_ = nullptr;
    RoomClient client_;
    Wait wait_;
};
