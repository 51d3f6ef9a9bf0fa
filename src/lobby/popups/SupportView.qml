import QtQuick
import TeenPatti

PopupFrame {
    id: view

    readonly property alias script: script

    objectName: "supportPopup"
    active: false
    width: 1120
    height: 600

    TextLocalization { key: "lobby_support_title" }
    SupportPopup { id: script; _btnClose: view.closeButton }
    Sprite {
        id: icon
        anchors { top: view.body.top; topMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
        width: 128
        height: 128
        source: "icons/help"
        color: Theme.gold
    }
    Label {
        anchors { top: icon.bottom; bottom: view.body.bottom; left: view.body.left; right: view.body.right }
        wrap: true
        TextLocalization { key: "lobby_support" }
    }
}
