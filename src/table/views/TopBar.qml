import QtQuick
import TeenPatti

// The round buttons in the corners, and between them what kind of table this is.
Item {
    readonly property alias menu: menu
    readonly property alias rules: rules
    readonly property alias settings: settings
    readonly property alias friends: friends
    readonly property alias chat: chat
    readonly property alias store: store
    readonly property alias mode: mode
    readonly property alias variationBadge: variationBadge
    readonly property alias variation: variation.label
    readonly property alias invite: invite
    readonly property alias inviteCode: inviteCode.value
    readonly property alias share: share

    anchors.fill: parent

    Row {
        anchors { top: parent.top; left: parent.left; margins: Theme.gap }
        spacing: 16
        IconButton { id: menu; objectName: "menu"; icon: "icons/menu" }
        IconButton { id: rules; objectName: "rules"; icon: "icons/info" }
        IconButton { id: settings; objectName: "settings"; icon: "icons/settings" }
    }
    Row {
        anchors { top: parent.top; right: parent.right; margins: Theme.gap }
        spacing: 16
        IconButton { id: friends; objectName: "buddies"; icon: "icons/friends" }
        IconButton { id: chat; objectName: "chat"; icon: "icons/chat" }
        IconButton { id: store; objectName: "store"; face: "gold"; icon: "icons/store" }
    }
    Column {
        anchors { top: parent.top; topMargin: 14; horizontalCenter: parent.horizontalCenter }
        width: 380
        spacing: 8

        Label {
            id: mode
            objectName: "mode"
            width: parent.width
            height: 48
            family: Theme.displayFont
            size: Theme.textLarge
            bold: true
            color: Theme.gold
        }
        Panel {
            id: invite
            objectName: "invitePanel"
            active: false
            width: parent.width
            height: 88
            radius: height / 2

            Figure { id: inviteCode; x: 24; anchors.verticalCenter: parent.verticalCenter; width: 268; key: "table_code"; size: 32 }
            IconButton { id: share; objectName: "share"; anchors.right: parent.right; width: 88; height: 88; face: "gold"; icon: "icons/share" }
        }
        SceneObject {
            id: variationBadge
            width: parent.width
            height: variation.height

            Pill { id: variation; objectName: "variation"; active: text !== ""; posX: 0; face: "blue"; icon: "icons/cards" }
        }
    }
}
