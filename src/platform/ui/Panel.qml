import QtQuick
import TeenPatti

// A plate in one of the theme's faces. Use it for anything with round corners.
PanelBase {
    property string face: "dark"

    topColor: Theme.faces[face].top
    bottomColor: Theme.faces[face].bottom
    radius: Theme.radius
    edge: Theme.goldFaint
    edgeWidth: Theme.line
}
