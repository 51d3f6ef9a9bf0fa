/*
 * Holds the names under which lobby code and its popups exchange notifications. A poster and an
 * observer meet only through the string, so both should use the constant and not retype the text.
 * EnterCodepopupScript posts EnterCodeTableData with the typed code, InvitePopup posts
 * RefferalCodeShare and BlockPopupScript posts ExitToSeen.
 */
#pragma once

#include <QString>

// What the lobby observes, apart from its class so that a popup can post without including the whole lobby.
struct LobbyNotifications {
    static inline const QString UpdateUserData = "UpdateUserData";
    static inline const QString PrivateTableData = "PrivateTableData";
    static inline const QString EnterCodeTableData = "EnterCodeTableData";
    static inline const QString EnterCodeTableResponse = "EnterCodeTableResponse";
    static inline const QString SendInboxRead = "SendInboxRead";
    static inline const QString ReciveInboxResponse = "ReciveInboxResponse";
    static inline const QString RefferalCodeShare = "RefferalCodeShare";
    static inline const QString GetBonusTime = "GetBonusTime";
    static inline const QString RedeemBonus = "RedeemBonus";
    // Here the string differs from the constant's name: code that writes the text out has to use
    // ShowPopup, not SHOW_POPUP, to match.
    static inline const QString SHOW_POPUP = "ShowPopup";
    static inline const QString HIDE_POPUP = "HidePopup";
    static inline const QString AddBonusData = "AddBonusData";
    static inline const QString BotNotAvailable = "BotNotAvailable";
    static inline const QString OfferData = "OfferData";
    static inline const QString ExitToSeen = "ExitToSeen";
    static inline const QString BeforPurchageClick = "BeforPurchageClick";
    static inline const QString UpdateImage = "UpdateImage";
    static inline const QString UpdateImageProfilePic = "UpdateImageProfilePic";
    static inline const QString VideoBonus = "VideoBonus";
    static inline const QString LoadNext = "LoadNext";
};
