import QtQuick
import TeenPatti

// A rounded plate in one of the theme's faces, tinted by its colour.
Graphic {
    id: panel

    property string face: "dark"
    property real radius: Theme.radius
    property color edge: Theme.goldFaint
    property real edgeWidth: Theme.line

    Rectangle {
        anchors.fill: parent
        radius: panel.radius
        border { color: Theme.multiply(panel.edge, panel.color); width: panel.edgeWidth }
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.multiply(Theme.faces[panel.face].top, panel.color) }
            GradientStop { position: 1; color: Theme.multiply(Theme.faces[panel.face].bottom, panel.color) }
        }
    }
}
