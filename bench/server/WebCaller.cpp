#include "WebCaller.h"

#include "CrowdTransport.h"
#include "foundation/records/PlayerConstants.h"
#include "foundation/records/WebRpcConstants.h"

namespace {

using Name = WebRpcConstants;

// As players tap through the screens, briskly and each in their own time; callers in step would only queue behind
// each other.
constexpr int kLeastPauseMs = 25;
constexpr int kLongestPauseMs = 75;

struct Call {
    const QString& method;
    WebRpcParams params;
};

// A withdrawal from the table's form, of too little to pay: it looks up the player's last mobile number, and writes
// nothing, so that the time is the books' and not the disk's.
const std::vector<Call>& Calls() {
    static const std::vector<Call> calls{
        {Name::GET_PROFILE, {}},
        {Name::GET_PLAYER_GAME_HISTORY, {}},
        {Name::GET_PLAYER_GAME_HISTORY, {{"RoomName", "table-7"}}},
        {Name::WITHDRAW, {{"Coins", "1"}}},
        {Name::GET_INBOX_LIST, {}},
        {Name::PLAYER_STATISTICS, {}},
        {Name::GET_BONUS_TIME, {}},
        {Name::GET_USER_DATA, {}},
    };
    return calls;
}

}  // namespace

WebCaller::WebCaller(boost::asio::io_context& io, const QString& serverAddress, const CallerLogin& login,
                     std::vector<Clock::duration>& times)
    : login_(login),
      times_(times),
      client_(NewCrowdTransport(io, [this] { client_.Dispatch(); }), {.serverAddress = serverAddress}),
      pause_(io),
      random_(std::hash<QString>()(login.deviceId)) {
    client_.AddListener(*this);
    client_.Connect("v2");
}

void WebCaller::OnConnectedToMaster() {
    awaited_ = Name::CREATE_PROFILE;
    client_.WebRpc(Name::CREATE_PROFILE, {{PlayerConstants::KEY_FacebookId, login_.facebookId},
                                          {PlayerConstants::KEY_DeviceId, login_.deviceId}});
}

void WebCaller::OnWebRpcResponse(const WebRpcResponse& response) {
    if (response.method != awaited_) return;
    if (awaited_ != Name::CREATE_PROFILE) times_.push_back(Clock::now() - sentAt_);
    pause_.expires_after(
        std::chrono::milliseconds(std::uniform_int_distribution(kLeastPauseMs, kLongestPauseMs)(random_)));
    pause_.async_wait([this](boost::system::error_code error) {
        if (!error) CallNext();
    });
}

void WebCaller::CallNext() {
    const Call& call = Calls()[next_++ % Calls().size()];
    awaited_ = call.method;
    sentAt_ = Clock::now();
    client_.WebRpc(call.method, call.params);
}
