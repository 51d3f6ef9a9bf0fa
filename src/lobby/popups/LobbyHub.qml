import QtQuick
import TeenPatti
import "../../account/avatars"
import "../../account/inbox"
import "../../account/settings"
import "../../account/store"
import "../rewards"
import "../tables"

// The lobby's popups. Each is a layer, so the one that opens last lies on top, and the hub with it.
Layer {
    id: view

    readonly property alias script: hub
    signal statementRequested
    signal storeRequested

    objectName: "hub"
    anchors.fill: parent
    active: false

    ChoosePopScript {
        id: hub
        _popupBgLayer: backdrop
        _SettingPopup: settings; _PopSetting: settings.script
        _BuyPopup: store; _BuyPopups: store.script
        _VipCloubPopup: vip
        _AvtarPopup: avatars; _AvtarPopupScript: avatars.script
        _InboxPopups: inbox; _InboxPopupScript: inbox.script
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
    Scrim {}
    ButtonBase {
        id: backdrop
        anchors.fill: parent
    }

    SettingsView { id: settings; inLobby: true; onStatementRequested: view.statementRequested() }
    StoreView { id: store }
    VipView { id: vip; onStoreRequested: view.storeRequested() }
    AvatarsView { id: avatars }
    InboxView { id: inbox }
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
