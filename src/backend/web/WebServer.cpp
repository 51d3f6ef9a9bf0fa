/*
 * Directs what clients ask for to the feature functions, through two tables: one finds an RPC's
 * handler by its method name, the other an HTTP handler by verb and path. The login check for RPCs
 * is made here, before the handler runs; HTTP handlers get the request without one. Each handler
 * works on the one context that the server owns, so the attempt limits hold across requests and
 * across both entrances. Questions about tokens and private tables are passed on to the features
 * that know the answers.
 */
#include "backend/web/WebServer.h"

#include "backend/web/Http.h"
#include "backend/web/features/Features.h"
#include "foundation/records/GameVersion.h"
#include "foundation/records/WebRpcConstants.h"

namespace backend {
namespace {

enum class Access { Player, Anyone };

struct Method {
    void (*handle)(const Request&);
    // A table entry that names no access needs a login, so forgetting to name it closes a method
    // and does not open it.
    Access access = Access::Player;
};

const QHash<QString, Method>& Methods() {
    using Name = WebRpcConstants;
    // Built at the first call and shared from then on, so pointers to its entries stay good for
    // the life of the program.
    static const QHash<QString, Method> methods{
        {Name::CREATE_PROFILE, {LogIn, Access::Anyone}},
        {Name::CHANGE_PASSWORD, {ChangePassword}},

        {Name::DEFAULT_USER_DATA, {GetCommonData, Access::Anyone}},
        {Name::GET_SIGNUP_BENEFIT, {GetSignUpBenefit, Access::Anyone}},
        {Name::GAME_TABLE_RULES, {GetTableRules, Access::Anyone}},
        {Name::GET_CHAT_MESSAGET, {GetChatLines, Access::Anyone}},

        // By these two a client learns that its login has been replaced.
        {Name::GET_USER_DATA, {GetUserData, Access::Anyone}},
        {Name::GET_SCORE, {CheckScore, Access::Anyone}},
        {Name::GET_PROFILE, {GetProfile}},
        {Name::UPDATE_DEVICE_TOKEN, {UpdatePushToken}},
        // No client's word changes the books.
        {Name::UPDATE_POINTS, {GetScore}},
        {Name::UPDATE_HAMMER, {GetScore}},

        {Name::GET_AVTAR_IMAGE, {GetAvatars}},
        {Name::UPDATE_USER_IMAGE, {ChooseAvatar}},

        {Name::GET_BONUS_TIME, {GetBonusTime}},
        {Name::GET_REDEEM_BONUS, {RedeemBonus}},
        {Name::GET_VIDEO_BONUS, {RedeemVideoBonus}},
        {Name::GET_GIFT_DATA, {RedeemGift}},
        {Name::GET_PANGEE_PLAN, {GetStagePlan}},
        {Name::INVITE_DATA, {GetReferralTerms}},
        {Name::SEND_REFRRAL_CODE, {RedeemReferral}},
        {Name::GET_INBOX_LIST, {ListInbox}},
        {Name::UPDATE_INBOX_STATUS, {ReadInboxMessage}},

        {Name::GET_PLANE, {ListPlans}},
        {Name::SEND_PLANE, {RedeemReceipt}},
        {Name::WITHDRAW, {Withdraw}},

        {Name::CREATE_PRIVATE_TABLE, {CreateTable}},
        {Name::JOIN_PRIVATE_TABLE, {LookUpTable}},
        {Name::GET_ROOM_NAME, {FindKeptSeat}},
        {Name::GET_PLAYER_GAME_HISTORY, {GetGameHistory}},

        {Name::PLAYER_STATISTICS, {ListBuddies}},
        {Name::INVITE_PLAYER, {InviteBuddy}},
        {Name::REMOVE_PLAYER, {RemoveBuddy}},
    };
    return methods;
}

struct Route {
    QByteArrayView method;
    QByteArrayView path;  // one that ends in "/" takes everything below it
    void (*handle)(WebContext&, const HttpRequest&, const HttpReply&);

    // With "/avatars/" as the path, "/avatars/7" is taken but "/avatars" is not; a path without
    // the final slash must match exactly.
    bool Takes(const QByteArray& asked) const { return path.endsWith('/') ? asked.startsWith(path) : asked == path; }
};

constexpr Route kRoutes[] = {
    {"GET", "/avatars/", ServeAvatar},
    {"GET", "/pictures/", ServeUpload},
    {"POST", "/api/UploadProfilePic", TakeUpload},
    {"GET", "/privacypolicy/PlayerAccountHistory", ServeStatement},
};

}  // namespace

void WebServer::HandleWebRpc(WebCall call) {
    const auto method = Methods().find(call.method);
    if (method == Methods().end()) return call.Refuse("Unknown method");
    // Handlers open to anyone can run with an empty user id, so they must not count on a logged-in
    // player.
    if (method->access == Access::Player && call.userId.isEmpty()) return call.Refuse("Not logged in");
    // The call is moved into the request, so nothing may read it after this.
    method->handle(Request(context_, std::move(call)));
}

void WebServer::HandleHttp(HttpRequest request, HttpReply reply) {
    const QByteArray path = PathOf(request);
    for (const Route& route : kRoutes) {
        if (request.method == route.method && route.Takes(path)) return route.handle(context_, request, reply);
    }
    // A known path asked with another verb ends here too: POST to "/avatars/7" is answered as not
    // found.
    reply(NotFound());
}

QStringList WebServer::Greetings(const QString& gameVersion) const {
    // The game's splash screen goes on as soon as it has the table rules; without them it waits four seconds more for
    // the common data. The older connection layer ("v1") reads every answer as a login's, so it is sent none.
    if (gameVersion != kGameVersion) return {};
    // These are method names, not answers: the one listed must be a method open to anyone, as no
    // login need have happened by then.
    return {WebRpcConstants::GAME_TABLE_RULES};
}

std::optional<QString> WebServer::Resume(const QString& token) {
    return UserOfToken(context_.store, token);
}

// An id that does not parse is refused before the store is asked about the room.
bool WebServer::AdmitsToPrivateTable(const QString& userId, const RoomAddress& room, bool creating) {
    const auto player = ParseAccountId(userId);
    return player && Admits(context_.store, *player, room, creating);
}

}  // namespace backend
