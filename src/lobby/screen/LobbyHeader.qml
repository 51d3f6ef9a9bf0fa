import QtQuick
import TeenPatti
import "../popups"

Bar {
    readonly property alias pictureButton: pictureButton
    readonly property alias picture: portrait.picture
    readonly property alias name: name
    readonly property alias userId: userId
    readonly property alias purse: purse
    readonly property alias chip: chip
    readonly property alias coins: coins
    readonly property alias buyButton: buy
    readonly property alias hammers: hammers
    readonly property alias inboxButton: inbox
    readonly property alias settingsButton: settings
    readonly property alias socialButton: social
    readonly property alias logoutButton: logout
    readonly property alias quitButton: quit

    ButtonBase {
        id: pictureButton
        objectName: "avatarButton"
        x: Theme.margin
        y: 11
        width: 116
        height: 116

        Portrait { id: portrait; width: parent.width }
        Panel {
            x: 80
            y: 78
            width: 40
            height: 40
            radius: 20
            face: "gold"
            Sprite { anchors { fill: parent; margins: 8 } source: "icons/edit"; color: Theme.ink }
        }
    }
    Label { id: name; objectName: "userName"; x: 180; y: 20; width: 390; height: 56; align: Text.AlignLeft; size: Theme.textLarge; bold: true }
    Label { id: userId; objectName: "userId"; x: 180; y: 76; width: 390; height: 40; align: Text.AlignLeft; size: 26; color: Theme.muted }

    ButtonBase {
        id: purse
        x: 590
        y: 25
        width: 470
        height: 88

        Panel { anchors.fill: parent; radius: height / 2; face: "well" }
        Sprite { id: chip; x: 12; y: 12; width: 64; height: 64; source: "chips/red"; detail: 1.5 }
        Label { id: coins; objectName: "coins"; x: 88; width: parent.width - 184; height: parent.height; size: 42; bold: true; color: Theme.goldLight }
        IconButton { id: buy; objectName: "storeButton"; anchors.right: parent.right; width: 88; height: 88; face: "gold"; icon: "icons/plus" }
    }
    Panel {
        anchors { left: purse.right; leftMargin: Theme.gap; top: purse.top }
        width: 210
        height: 88
        radius: height / 2
        face: "well"

        Sprite { x: 18; y: 12; width: 64; height: 64; source: "hammer" }
        Label { id: hammers; objectName: "hammers"; x: 84; width: parent.width - 104; height: parent.height; size: 42; bold: true }
    }

    Row {
        anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
        spacing: 14

        IconButton { id: inbox; objectName: "inboxButton"; icon: "icons/mail" }
        IconButton { id: settings; objectName: "settingsButton"; icon: "icons/settings" }
        IconButton { id: social; objectName: "socialButton"; icon: "icons/link" }
        IconButton { id: logout; objectName: "logoutButton"; active: false; icon: "icons/logout" }
        IconButton { id: quit; objectName: "quitButton"; icon: "icons/close"; iconSize: 40 }
    }
}
