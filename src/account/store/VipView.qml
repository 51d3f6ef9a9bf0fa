import QtQuick
import TeenPatti
import "../lists"

PopupFrame {
    id: frame

    signal storeRequested

    objectName: "vipPopup"
    active: false
    height: 780

    TextLocalization { key: "store_vip_title" }
    VipPopUpScript { id: script; _btnClose: frame.closeButton; _text: waiting }

    Sprite { anchors.centerIn: crown; width: 340; height: 340; source: "effects/glow"; opacity: 0.6 }
    Sprite { id: crown; anchors { top: frame.body.top; horizontalCenter: parent.horizontalCenter } width: 280; height: 280; source: "crown" }
    Label {
        anchors { top: crown.bottom; bottom: open.top; left: frame.body.left; right: frame.body.right }
        wrap: true
        size: Theme.textLarge
        TextLocalization { key: "store_vip_pitch" }
    }
    Placeholder { id: waiting; anchors.fill: open }
    Button {
        id: open
        objectName: "toStore"
        active: !waiting.active
        anchors { bottom: frame.body.bottom; horizontalCenter: parent.horizontalCenter }
        width: 600
        height: 112
        face: "gold"
        icon: "icons/store"
        onClicked: {
            Handler.call(script, "HideBuyPopup")
            frame.storeRequested()
        }
        TextLocalization { key: "store_vip_open" }
    }
}
