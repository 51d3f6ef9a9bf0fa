/*
 * Fixes in one place the text that goes to the web server as a method name. A caller passes a
 * constant with the request's fields to PhotonManager::WebRPC, as
 * TeenPattiController::getplayergamehistoryRPC does. The strings mix cases and endings and are a
 * contract with the server, so a constant may be renamed freely but its string must stay as it is.
 * Being static inline, a constant is one object for the whole program and needs no definition in a
 * source file.
 */
#pragma once

#include <QString>

// The names of the web server's methods.
struct WebRpcConstants {
    // QStringLiteral builds the string's data at compile time, so setting up these constants
    // copies no characters to the heap.
    static inline const QString CREATE_PROFILE = QStringLiteral("CreateProfile");
    static inline const QString GET_PROFILE = QStringLiteral("GetProfile");
    static inline const QString UPDATE_POINTS = QStringLiteral("UpdatePoints");
    static inline const QString UPDATE_HAMMER = QStringLiteral("UpdateHammer");
    static inline const QString GET_SCORE = QStringLiteral("getscorewithsessionkeyappversion");
    static inline const QString START_GAME = QStringLiteral("StartGame");
    static inline const QString GAME_CHAAL = QStringLiteral("GameChalnew");
    static inline const QString GAME_HAMMER = QStringLiteral("GameHammer");
    static inline const QString GAME_WINNER = QStringLiteral("gamewinnernew");
    static inline const QString GET_BOT = QStringLiteral("GetBot");
    static inline const QString GET_PLANE = QStringLiteral("getplanlist");
    static inline const QString SEND_PLANE = QStringLiteral("planpurchase");
    static inline const QString CREATE_PRIVATE_TABLE = QStringLiteral("createtable");
    static inline const QString JOIN_PRIVATE_TABLE = QStringLiteral("jointable");
    static inline const QString SEND_REFRRAL_CODE = QStringLiteral("redeemreferral");
    static inline const QString GET_INBOX_LIST = QStringLiteral("notificationlist");
    static inline const QString UPDATE_INBOX_STATUS = QStringLiteral("readnotification");
    static inline const QString INVITE_DATA = QStringLiteral("invitedata");
    static inline const QString GET_BONUS_TIME = QStringLiteral("getbonustime");
    static inline const QString GET_REDEEM_BONUS = QStringLiteral("redeembonus");
    static inline const QString GET_SIGNUP_BENEFIT = QStringLiteral("SignUpBenefit");
    static inline const QString GET_CHAT_MESSAGET = QStringLiteral("GetChatMessage");
    static inline const QString GAME_CARDS = QStringLiteral("gamecardsnew");
    static inline const QString GAME_TABLE_RULES = QStringLiteral("getGameTableRules");
    static inline const QString UPDATE_DEVICE_TOKEN = QStringLiteral("updatedevicetoken");
    // The constant reads like a fetch, but the text sent is RedeemOffer; go by the string when
    // choosing a method.
    static inline const QString GET_GIFT_DATA = QStringLiteral("RedeemOffer");
    static inline const QString GET_PANGEE_PLAN = QStringLiteral("getstageplan");
    static inline const QString GET_AVTAR_IMAGE = QStringLiteral("GetAvatarImage");
    static inline const QString UPDATE_USER_IMAGE = QStringLiteral("updateprofilepic");
    static inline const QString DEFAULT_USER_DATA = QStringLiteral("defaultuserdata");
    static inline const QString GET_USER_DATA = QStringLiteral("getuserdatanew");
    static inline const QString GET_VIDEO_BONUS = QStringLiteral("redeemvideobonus");
    static inline const QString WITHDRAW = QStringLiteral("withdrawalrequest");
    static inline const QString PLAYER_STATISTICS = QStringLiteral("getplayerstatistics");
    static inline const QString INVITE_PLAYER = QStringLiteral("sendinvitegamerequest");
    // The string names a buddy request, which the constant alone doesn't show.
    static inline const QString REMOVE_PLAYER = QStringLiteral("sendremovebuddyrequest");
    static inline const QString GET_ROOM_NAME = QStringLiteral("getroomname");
    // Goes out with UserId and RoomName from TeenPattiController, which skips the call while it
    // has no user data.
    static inline const QString GET_PLAYER_GAME_HISTORY = QStringLiteral("getplayergamehistory");
    static inline const QString CHANGE_PASSWORD = QStringLiteral("changepassword");
};
