import QtQuick
import TeenPatti

// A player's picture in a gold ring.
Panel {
    id: ring

    readonly property alias picture: picture

    height: width
    radius: width / 2
    face: "gold"
    edgeWidth: 0

    Sprite {
        id: picture
        anchors { fill: parent; margins: 4 }
        round: true
        source: "avatars/default"
    }
}
