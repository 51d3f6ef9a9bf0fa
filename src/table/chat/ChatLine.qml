import QtQuick
import TeenPatti
import "../views"

// A line of the history. The table stretches it by 1.3 as it arrives, so it is drawn that much narrower.
SceneObject {
    id: line

    property bool own: false

    width: 640
    height: plate.height

    ChatMessage { _message: plate.label }
    SceneObject {
        anchors.fill: parent
        scaleX: 1 / 1.3

        Pill {
            id: plate
            x: line.own ? parent.width - width : 0
            maxWidth: 560
            radius: Theme.radius
            face: line.own ? "green" : "plum"
            edgeWidth: 0
            label { bold: false; align: Text.AlignLeft; maxLines: 8 }
        }
    }
}
