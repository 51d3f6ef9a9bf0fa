import QtQuick
import TeenPatti

// The small card, in a gold edge, that a wild card counts as.
Sprite {
    objectName: "standIn"
    posY: 0
    width: 75
    height: 105
    antialiasing: true

    Panel { z: -1; anchors { fill: parent; margins: -4 } radius: 10; face: "gold"; edge: Theme.goldDark; antialiasing: true }
}
