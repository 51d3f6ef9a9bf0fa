import QtQuick
import TeenPatti
import "../popups"

Panel {
    objectName: "friend"
    implicitWidth: 1040
    implicitHeight: 128
    face: "well"

    FriendList {
        _PlayerImage: portrait.picture
        _ActiveImage: online
        _PlayerName: name
        _PlayerCoins: coins
        _PlayerNumber: number
        _InviteButton: invite
        _Removebutton: remove
    }
    Label { id: number; objectName: "number"; width: 72; height: parent.height; color: Theme.muted }
    Portrait {
        id: portrait
        anchors { left: number.right; verticalCenter: parent.verticalCenter }
        width: 100

        Panel {
            id: online
            objectName: "online"
            anchors { right: parent.right; bottom: parent.bottom }
            width: 32
            height: 32
            radius: 16
            topColor: Theme.green
            bottomColor: Theme.green
            edge: Theme.night
        }
    }
    Label {
        id: name
        objectName: "name"
        anchors { left: portrait.right; right: invite.left; margins: Theme.gap }
        y: 14
        height: 52
        align: Text.AlignLeft
        size: Theme.textLarge
        bold: true
    }
    Sprite { id: chip; anchors.left: name.left; y: 74; width: 34; height: 34; source: "chips/red" }
    Label {
        id: coins
        anchors { left: chip.right; leftMargin: 10; right: name.right; verticalCenter: chip.verticalCenter }
        align: Text.AlignLeft
        color: Theme.gold
    }
    Button {
        id: invite
        objectName: "invite"
        anchors { right: remove.left; rightMargin: 16; verticalCenter: parent.verticalCenter }
        width: 220
        height: 88
        face: "green"
        textSize: Theme.textBody
        TextLocalization { key: "lobby_invite" }
    }
    IconButton {
        id: remove
        objectName: "remove"
        anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
        width: 88
        height: 88
        icon: "icons/trash"
        iconSize: 42
    }
}
