import QtQuick
import TeenPatti
import "../../lobby/buddies"

SceneObject {
    readonly property alias closeButton: frame.closeButton
    readonly property alias rows: rows
    readonly property alias rowTemplate: rowTemplate

    objectName: "friends"
    active: false
    posX: 1460
    posY: 0
    width: parent.width
    height: parent.height

    Component {
        id: rowTemplate
        FriendListView { width: list.width }
    }
    Drawer {
        id: frame
        width: 980

        TextLocalization { key: "table_buddies" }
        Label {
            active: rows.height === 0
            anchors { fill: frame.body; margins: Theme.margin }
            color: Theme.muted
            wrap: true
            TextLocalization { key: "table_no_buddies" }
        }
        ScrollView {
            id: list
            anchors.fill: frame.body
            Stack { id: rows }
        }
    }
}
