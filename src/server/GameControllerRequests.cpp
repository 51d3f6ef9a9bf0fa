// The web RPCs that GameController builds. Their answers arrive in answers/AnswerRoutes.cpp.

#include "foundation/records/PlayerConstants.h"
#include "foundation/records/WebRpcConstants.h"
#include "foundation/saved/PlayerConfig.h"
#include "foundation/saved/Preferences.h"
#include "foundation/saved/SavedLogin.h"
#include "platform/engine/Service.h"
#include "platform/services/Device.h"
#include "server/GameController.h"
#include "server/PhotonManager.h"
#include "server/TableChoice.h"

namespace {

using Key = PlayerConstants;
using Rpc = WebRpcConstants;

// The requests built here leave through this call, apart from UpdateDeviceToken, which talks to
// the RoomClient itself. Nothing is returned, so a caller learns the result only when the answer
// arrives.
void Send(const QString& method, const WebRpcParams& params = {}) {
    PhotonManager::WebRPC(method, params);
}

// Takes the parameters by value, so that the user id goes into a copy of its own. The id is read
// from the saved player at the moment of the call; an id that the caller had put in would be
// overwritten.
void SendAsUser(const QString& method, WebRpcParams params = {}) {
    params[Key::KEY_UserId] = PlayerConfig::Player().UserID;
    Send(method, params);
}

// Adds the app version and the session key to the user id, so the request carries three parameters
// in all. The saved player must already hold the session key.
void SendWithSession(const QString& method) {
    SendAsUser(method,
               {{Key::KEY_APP_VERSION, Device::kAppVersion}, {Key::KEY_SESSION, PlayerConfig::Player().SessionKey}});
}

// All four kinds of login end here as CREATE_PROFILE, and so share one answer handler, OnLogin.
// The token is left out altogether when none is stored, rather than sent as an empty value.
void SendLogin(WebRpcParams params) {
    if (const QString token = Preferences::GetDeviceId(); !token.isEmpty()) params[Key::KEY_DeviceToken] = token;
    Send(Rpc::CREATE_PROFILE, params);
}

// With the key that the last password login gave this device, so that strangers' guesses never hold the player up.
void SendPasswordLogin(WebRpcParams params) {
    // OnLogin saves this key from the answer's DeviceKey. Until there is one, the parameter is
    // omitted.
    if (const QString key = SavedLogin::DeviceKey(); !key.isEmpty()) params[Key::KEY_DeviceKey] = key;
    SendLogin(std::move(params));
}

// The requests do not agree on how to spell a platform other than Android.
QString PlatformText(const QString& iPhone, const QString& other) {
    // "Android" is the one spelling that all callers share. On an iPhone, PracticeLogin sends
    // "IPhone" but GetBuyPlane sends "iOs"; on a platform that is neither, they send "WebGl" and
    // an empty text.
    const RuntimePlatform platform = Service<Device>().Platform();
    if (platform == RuntimePlatform::Android) return "Android";
    return platform == RuntimePlatform::IPhone ? iPhone : other;
}

// Name and IsGuest come from a default-constructed player record, so changing that record's
// initial values changes what guests send. Callers overwrite the entries they know better.
WebRpcParams GuestProfile(const QString& deviceType, const QString& userType) {
    const PlayerDataModel guest;
    return {{Key::KEY_Name, guest.UserName},
            {Key::KEY_IsGuest, guest.IsGuest},
            {Key::KEY_Email, ""},
            {Key::KEY_Pic, ""},
            {Key::KEY_DeviceId, Service<Device>().UniqueIdentifier()},
            {Key::KEY_DeviceType, deviceType},
            {Key::KEY_FacebookId, ""},
            {Key::KEY_UserType, userType}};
}

}  // namespace

void GameController::GuestLogin() {
    // Set before the request goes out, because CreateAndJoinGame later copies GameFor into the
    // room's "game_for" property.
    GameFor = kCash;
    WebRpcParams params = GuestProfile("Android", kCash);
    // UserName, Password and Action are not arguments, so they must be filled in before GuestLogin
    // is called.
    params[Key::KEY_UserName] = UserName;
    params[Key::KEY_Password] = Password;
    params[Key::KEY_DoAction] = Action;
    SendPasswordLogin(params);
}

void GameController::PracticeLogin() {
    GameFor = kPractice;
    // No password is involved, so this skips SendPasswordLogin and sends no device key.
    SendLogin(GuestProfile(PlatformText("IPhone", "WebGl"), kPractice));
}

void GameController::FacebookLogin(const QString& facebookId, const QString& userName, const QString& email,
                                   const QString& profilePic) {
    GameFor = kCash;
    // Starts from the guest's record and replaces five of its entries: name, guest flag, email,
    // picture and Facebook id. The device fields and the user type stay as GuestProfile set them.
    WebRpcParams params = GuestProfile(PlatformText("IPhone", ""), kCash);
    params[Key::KEY_Name] = userName;
    params[Key::KEY_IsGuest] = "0";
    params[Key::KEY_Email] = email;
    params[Key::KEY_Pic] = profilePic;
    params[Key::KEY_FacebookId] = facebookId;
    SendLogin(params);
}

void GameController::SilentLogin(const QString& userName, const QString& password, const QString& action) {
    GameFor = kCash;
    // Sends no profile fields, only the credentials and the action, to which the device token and
    // device key are added if stored.
    SendPasswordLogin({{Key::KEY_UserName, userName}, {Key::KEY_Password, password}, {Key::KEY_DoAction, action}});
}

void GameController::GetCommonData() {
    const QString platform = Service<Device>().PlatformName();
    qDebug().noquote() << "Platform" + platform;
    // Carries no user id, so it does not depend on a saved player.
    Send(Rpc::DEFAULT_USER_DATA, {{Key::KEY_DeviceType, platform}});
}

void GameController::GetUserData() {
    qDebug().noquote() << Key::KEY_UserId << PlayerConfig::Player().UserID << Key::KEY_APP_VERSION
                       << Device::kAppVersion;
    SendWithSession(Rpc::GET_USER_DATA);
}

void GameController::GetScore() {
    SendWithSession(Rpc::GET_SCORE);
}

void GameController::RequestRoomName() {
    // The device id is the one stored with the saved player, whereas GuestProfile asks the Device
    // service. A successful answer makes OnRoomName join the table.
    SendAsUser(Rpc::GET_ROOM_NAME, {{Key::KEY_DeviceId, PlayerConfig::Player().UniqueDeviceIdentifier}});
}

void GameController::UpdateDeviceToken(const QString& token) {
    Service<RoomClient>().WebRpc(Rpc::UPDATE_DEVICE_TOKEN,
                                 {{Key::KEY_UserId, PlayerConfig::Player().UserID}, {Key::KEY_DeviceToken, token}});
}

void GameController::GetBuyPlane(const QString& /*type*/, const QString& /*version*/) {
    Send(Rpc::GET_PLANE, {{Key::CURRENT_VERSION, Device::kAppVersion}, {Key::PLAN_FORE, PlatformText("iOs", "")}});
}

void GameController::UpdateChips() {
    SendAsUser(Rpc::UPDATE_POINTS, {{Key::KEY_Points, "0"}});
}

void GameController::UpdateHammer() {
    SendAsUser(Rpc::UPDATE_HAMMER, {{Key::KEY_Hammer, "100"}});
}

void GameController::SendBuyPlane(const QString& planId, const QString& receipt) {
    SendAsUser(Rpc::SEND_PLANE, {{Key::KEY_PlanId, planId}, {Key::KEY_RECEIPT, receipt}});
}

void GameController::CreatePrivateTable() {
    SendAsUser(Rpc::CREATE_PRIVATE_TABLE);
}

void GameController::JoinPrivateTable(const QString& tableNo) {
    // The variation is taken from TableChoice, so it must be chosen before this call. The answer
    // brings the agent's id and commission, which CreateAndJoinGame needs for a private room.
    SendAsUser(Rpc::JOIN_PRIVATE_TABLE,
               {{Key::KEY_TableNo, tableNo}, {Key::KEY_TableVariations, TableChoice::Variations}});
}

void GameController::SendReferalCode(const QString& code) {
    SendAsUser(Rpc::SEND_REFRRAL_CODE, {{Key::KEY_ReferralCode, code}});
}

void GameController::GetInbox() {
    SendAsUser(Rpc::GET_INBOX_LIST);
}

void GameController::UpdateInboxStatus(const QString& id) {
    SendAsUser(Rpc::UPDATE_INBOX_STATUS, {{Key::KEY_Id, id}});
}

void GameController::GetInviteData() {
    SendAsUser(Rpc::INVITE_DATA);
}

void GameController::GetBonusTime() {
    SendAsUser(Rpc::GET_BONUS_TIME);
}

void GameController::GetRedeemBonus() {
    SendAsUser(Rpc::GET_REDEEM_BONUS);
}

void GameController::GetVideoBonus() {
    Log::Debug("Video Bonus From Server");
    SendAsUser(Rpc::GET_VIDEO_BONUS);
}

void GameController::GetGiftData() {
    SendAsUser(Rpc::GET_GIFT_DATA);
}

void GameController::GetAvtarImage() {
    SendAsUser(Rpc::GET_AVTAR_IMAGE);
}

void GameController::UpdateUserImage(const QString& pictureUrl) {
    SendAsUser(Rpc::UPDATE_USER_IMAGE, {{Key::KEY_PIC_URL, pictureUrl}});
}

void GameController::SignUpBenefit() {
    // This request and the three after it name no user and carry no parameters.
    Send(Rpc::GET_SIGNUP_BENEFIT);
}

void GameController::GetChatMessage() {
    Send(Rpc::GET_CHAT_MESSAGET);
}

void GameController::GetGameTableRules() {
    Send(Rpc::GAME_TABLE_RULES);
}

void GameController::GetRangeData() {
    // The answer is posted as "OfferData", just like that of GetGiftData, so the event's name does
    // not tell a listener which of the two was asked.
    Send(Rpc::GET_PANGEE_PLAN);
}
