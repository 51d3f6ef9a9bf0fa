import QtQuick
import TeenPatti

// The band along the bottom of the table.
SceneObject {
    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
    height: 150
    active: false

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.plumDark }
            GradientStop { position: 1; color: Theme.night }
        }
    }
    Rectangle {
        width: parent.width
        height: 2
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 0.5; color: Theme.goldFaint }
            GradientStop { position: 1; color: "transparent" }
        }
    }
    MouseArea { anchors.fill: parent }
}
