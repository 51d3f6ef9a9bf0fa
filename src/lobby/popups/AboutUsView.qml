import QtQuick
import TeenPatti

PopupFrame {
    id: view

    readonly property alias script: script

    objectName: "aboutPopup"
    active: false
    width: 1120
    height: 760

    TextLocalization { key: "lobby_about_title" }
    AboutUsPopup { id: script; _btnClose: view.closeButton }
    Sprite {
        id: logo
        anchors { top: view.body.top; horizontalCenter: parent.horizontalCenter }
        width: 480
        height: 280
        source: "logo"
    }
    Label {
        anchors { top: logo.bottom; bottom: view.body.bottom; left: view.body.left; right: view.body.right }
        wrap: true
        TextLocalization { key: "lobby_about" }
    }
}
