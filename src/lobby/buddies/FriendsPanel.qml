import QtQuick
import TeenPatti

// A drawer that the lobby slides in from the right. Its parent lies off the canvas, placed so that the lobby's two
// positions put it just out of sight and just in.
SceneObject {
    readonly property alias drawer: drawer
    readonly property alias closeButton: close
    readonly property alias rows: rows
    readonly property Component row: FriendListView { width: list.width }

    anchors.fill: parent

    Scrim {
        visible: close.active
        MouseArea { anchors.fill: parent; onClicked: close.Click() }
    }
    SceneObject {
        posX: 1510
        posY: 0

        Panel {
            id: drawer
            objectName: "friendsPanel"
            posX: 297
            posY: 0
            width: 1160
            height: 1020
            radius: Theme.radius * 1.5
            edge: Theme.gold

            MouseArea { anchors.fill: parent; hoverEnabled: true }
            Label {
                id: title
                width: parent.width
                height: 120
                family: Theme.displayFont
                size: Theme.textTitle
                bold: true
                color: Theme.gold
                TextLocalization { key: "lobby_friends" }
            }
            IconButton { id: close; objectName: "close"; active: false; x: parent.width - width - 16; y: 16; icon: "icons/forward" }
            Sprite { visible: rows.height === 0; anchors.centerIn: list; width: 280; height: 280; source: "icons/add_friend"; color: Theme.goldFaint }
            ScrollView {
                id: list
                anchors { top: title.bottom; bottom: hint.top; left: parent.left; right: parent.right; margins: Theme.margin; topMargin: 8; bottomMargin: 0 }
                Stack { id: rows }
            }
            Label {
                id: hint
                anchors { bottom: parent.bottom; left: list.left; right: list.right }
                height: 120
                size: 26
                wrap: true
                color: Theme.muted
                TextLocalization { key: "lobby_friends_hint" }
            }
        }
    }
}
