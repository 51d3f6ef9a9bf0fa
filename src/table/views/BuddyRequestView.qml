import QtQuick
import TeenPatti
import "../../lobby/popups"

// It has no backdrop: a request must not cost the player a turn.
Panel {
    readonly property alias picture: portrait.picture
    readonly property alias name: name
    readonly property alias userId: userId
    readonly property alias accept: accept
    readonly property alias reject: reject

    objectName: "buddyRequest"
    active: false
    posX: 0
    posY: 440
    width: 1140
    height: 160
    radius: Theme.radius * 1.5
    edge: Theme.gold

    MouseArea { anchors.fill: parent }
    Portrait { id: portrait; x: Theme.gap; anchors.verticalCenter: parent.verticalCenter; width: 116 }
    Label {
        id: name
        anchors { left: portrait.right; right: answers.left; margins: Theme.gap }
        y: 16
        height: 92
        align: Text.AlignLeft
        bold: true
        wrap: true
        maxLines: 2
    }
    Row {
        anchors { left: name.left; top: name.bottom }
        spacing: 8
        Label { text: "ID"; size: Theme.textSmall; color: Theme.muted }
        Label { id: userId; size: Theme.textSmall; color: Theme.muted }
    }
    Row {
        id: answers
        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        spacing: 16

        Button { id: reject; objectName: "reject"; width: 220; TextLocalization { key: "table_reject" } }
        Button { id: accept; objectName: "accept"; width: 220; face: "gold"; TextLocalization { key: "table_accept" } }
    }
}
