import QtQuick
import TeenPatti

PopupFrame {
    id: frame

    readonly property alias script: script
    readonly property alias history: history
    readonly property alias withdraw: withdraw
    readonly property alias quit: quit

    component Entry: Button {
        id: entry
        property string key
        width: 440
        height: 108
        TextLocalization { key: entry.key }
    }

    objectName: "menuPopup"
    active: false
    width: 984
    height: 700

    TextLocalization { key: "table_menu" }
    MenuPopup {
        id: script
        _CloseButton: frame.closeButton; _SwitchTableButton: switchTable; _StoreButton: store
        _SettingsButton: settings; _ExitLobbyButton: exit
    }
    Grid {
        anchors { top: frame.body.top; left: frame.body.left }
        columns: 2
        spacing: Theme.gap

        Entry { id: switchTable; objectName: "switchTable"; key: "table_switch"; icon: "icons/switch" }
        Entry { id: history; objectName: "history"; key: "table_history"; icon: "icons/history"; onClicked: Handler.call(script, "Close") }
        Entry { id: store; objectName: "store"; key: "table_store"; icon: "icons/store"; onClicked: Handler.call(script, "OpenStore") }
        Entry { id: withdraw; objectName: "withdraw"; key: "table_withdraw"; icon: "icons/wallet"; onClicked: Handler.call(script, "Close") }
        Entry { id: settings; objectName: "settings"; key: "table_settings"; icon: "icons/settings" }
        Entry { id: quit; objectName: "quit"; key: "table_quit"; icon: "icons/logout" }
    }
    Entry {
        id: exit
        objectName: "exit"
        anchors { left: frame.body.left; right: frame.body.right; bottom: frame.body.bottom }
        key: "table_exit_to_lobby"
        face: "red"
        icon: "icons/exit"
    }
}
