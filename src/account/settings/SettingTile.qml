import QtQuick
import TeenPatti

// A setting's name, above the room for its control.
Panel {
    id: tile

    property string key
    readonly property real controlY: 76

    height: 192
    face: "well"

    Label {
        anchors { left: parent.left; right: parent.right; margins: Theme.gap }
        height: tile.controlY
        color: Theme.muted
        TextLocalization { key: tile.key }
    }
}
