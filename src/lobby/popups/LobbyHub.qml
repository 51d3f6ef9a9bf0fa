import QtQuick
import TeenPatti
import "../rewards"
import "../tables"

// The lobby's popups, lowest first: those that open unasked lie on top.
SceneObject {
    readonly property alias script: hub

    objectName: "hub"
    anchors.fill: parent
    active: false

    ChoosePopScript {
        id: hub
        _popupBgLayer: backdrop
        _SettingPopup: settings
        _BuyPopup: store
        _VipCloubPopup: vip
        _AvtarPopup: avatars
        _InboxPopups: inbox
        _AboutPopup: about; _AboutUsPopup: about.script
        _SupportPopup: support; _SupportUsPopup: support.script
        _RangePopup: ranges; _RangePopupScript: ranges.script
        _BankPopup: bank; _BankPopupScript: bank.script
        _PrivateTablePopup: privateTable; _PrivateTablePopupScript: privateTable.script
        _InvitePopups: invite; _InvitePopup: invite.script
        _EnterCodePopup: enterCode; _EnterCodepopupScript: enterCode.script
        _ComingSoonPopup: comingSoon; _CommingSoonScript: comingSoon.script
        _NotBotPopup: noBot; _BotNotAvailablePopupScript: noBot.script
        _MessagePopupObject: message; _MessagePopup: message.script
        _CoinLimitPopup: coinLimit
        _GiftPopup: gift; _GiftPopupScript: gift.script
        _BonusPoupPopup: bonus; _BonusPopupScript: bonus.script
        _UpdatePopup: update; _UpdatepopupScript: update.script
        _BlockUserPopup: block; _BlockPopupScript: block.script
    }
    ButtonBase {
        id: backdrop
        anchors.fill: parent
        Scrim {}
    }

    SceneObject { id: settings; anchors.fill: parent; active: false }
    SceneObject { id: store; anchors.fill: parent; active: false }
    SceneObject { id: vip; anchors.fill: parent; active: false }
    SceneObject { id: avatars; anchors.fill: parent; active: false }
    SceneObject { id: inbox; anchors.fill: parent; active: false }
    AboutUsView { id: about }
    SupportView { id: support }
    RangeView { id: ranges }
    BankView { id: bank }
    PrivateTableView { id: privateTable }
    InviteView { id: invite }
    EnterCodeView { id: enterCode }
    ComingSoonView { id: comingSoon }
    BotNotAvailableView { id: noBot }
    MessagePopupView { id: message }
    CoinLimitView { id: coinLimit }
    GiftView { id: gift }
    BonusView { id: bonus }
    UpdateView { id: update }
    BlockView { id: block }
}
