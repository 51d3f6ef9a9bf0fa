import QtQuick
import TeenPatti
import "../popups"

Panel {
    readonly property alias script: script

    objectName: "buddyInvite"
    width: 1240
    height: 200
    radius: Theme.radius * 1.5
    edge: Theme.gold

    BuddyInviteHadeller {
        id: script
        _BuddyInviteNotification: message
        _PlayerImage: portrait.picture
        _JoinNowBtn: join
        _CancelBtn: cancel
    }
    MouseArea { anchors.fill: parent; hoverEnabled: true }
    Portrait { id: portrait; x: 32; anchors.verticalCenter: parent.verticalCenter; width: 136 }
    Label {
        id: message
        objectName: "message"
        anchors { left: portrait.right; right: join.left; margins: Theme.gap }
        height: parent.height
        align: Text.AlignLeft
        wrap: true
        maxLines: 3
    }
    Button {
        id: join
        objectName: "join"
        anchors { right: cancel.left; rightMargin: 16; verticalCenter: parent.verticalCenter }
        face: "gold"
        TextLocalization { key: "lobby_join_now" }
    }
    IconButton {
        id: cancel
        objectName: "cancel"
        anchors { right: parent.right; rightMargin: 32; verticalCenter: parent.verticalCenter }
        icon: "icons/close"
        iconSize: 40
    }
}
