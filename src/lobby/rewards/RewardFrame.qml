import QtQuick
import TeenPatti

// A prize in a burst of light, what it is, and the button that collects it.
PopupFrame {
    id: frame

    property string titleKey
    property alias picture: prize.source
    readonly property alias message: message
    readonly property alias okButton: ok

    active: false
    closable: false
    width: 1080
    height: 820

    TextLocalization { key: frame.titleKey }
    Sprite { anchors.centerIn: prize; width: 520; height: 520; source: "effects/rays"; opacity: 0.7 }
    Sprite { id: prize; anchors.horizontalCenter: parent.horizontalCenter; y: 190; width: 320; height: 320 }
    Label {
        id: message
        objectName: "message"
        anchors { top: prize.bottom; topMargin: Theme.gap; bottom: ok.top; left: frame.body.left; right: frame.body.right }
        size: Theme.textLarge
        bold: true
        wrap: true
        maxLines: 3
    }
    Button {
        id: ok
        objectName: "ok"
        anchors { bottom: frame.body.bottom; horizontalCenter: parent.horizontalCenter }
        width: 360
        face: "gold"
        TextLocalization { key: "lobby_collect" }
    }
}
