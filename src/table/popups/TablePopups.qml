import QtQuick
import TeenPatti
import "../chat"
import "../../account/settings"
import "../../account/store"
import "../../lobby/popups"

Layer {
    readonly property alias script: hub
    readonly property alias menu: menu
    readonly property alias rules: rules

    anchors.fill: parent
    active: false

    PopupHandler {
        id: hub
        _MenuPopup: menu; _MenuPopupInstance: menu.script
        _ChatPopup: chat; _ChatPopupInstance: chat.script
        _InformationPopup: rules; _InformationPopupInstance: rules.script
        _SettingPopup: settings
        _AboutPopup: about; _AboutUsPopup: about.script
        _SupportPopup: support; _SupportUsPopup: support.script
        _BuyPopup: store
        _MessagePopupObject: message; _MessagePopup: message.script
        _BotNotAvailabelPopup: noBot; _BotNotAvailablePopupScript: noBot.script
    }

    Scrim {}
    MenuView { id: menu }
    ChatPopupView { id: chat }
    RulesView { id: rules }
    SettingsView { id: settings }
    StoreView { id: store }
    AboutUsView { id: about }
    SupportView { id: support }
    MessagePopupView { id: message }
    BotNotAvailableView { id: noBot }
}
