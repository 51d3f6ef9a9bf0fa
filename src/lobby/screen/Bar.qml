import QtQuick
import TeenPatti

// A dark band across the screen, with a gold line on its inner edge.
Rectangle {
    property bool lineOnTop: false

    width: parent.width
    height: 140
    color: Theme.well

    Rectangle { y: parent.lineOnTop ? 0 : parent.height - height; width: parent.width; height: 2; color: Theme.goldFaint }
}
