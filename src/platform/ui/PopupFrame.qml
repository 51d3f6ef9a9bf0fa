import QtQuick
import TeenPatti

// A dialog's frame, centred in its parent. Lay the contents out against "body", the room below the title.
Layer {
    id: frame

    property alias title: heading.text
    property alias closable: close.active
    // The title's label, for a translation to fill.
    readonly property alias label: heading
    readonly property alias closeButton: close
    readonly property alias body: body

    posX: 0
    posY: 0
    implicitWidth: 980
    implicitHeight: 560

    ClipAnimator {
        autoplay: "open"
        Clip {
            name: "open"
            duration: 0.18
            Track { target: frame; property: "scale"; keys: [[0, 0.9], [0.18, 1]]; easing: Easing.OutBack }
        }
    }
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
    }
    Panel {
        anchors.fill: parent
        radius: Theme.radius * 1.5
        edge: Theme.gold
    }
    Label {
        id: heading
        anchors { left: parent.left; right: parent.right; margins: Theme.touch + Theme.gap }
        height: 120
        family: Theme.displayFont
        size: Theme.textTitle
        bold: true
        color: Theme.gold
    }
    Rectangle {
        anchors { top: heading.bottom; left: parent.left; right: parent.right; leftMargin: Theme.margin; rightMargin: Theme.margin }
        height: 2
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 0.5; color: Theme.gold }
            GradientStop { position: 1; color: "transparent" }
        }
    }
    IconButton {
        id: close
        objectName: "close"
        anchors { top: parent.top; right: parent.right; margins: 16 }
        width: 88
        height: 88
        icon: "icons/close"
        iconSize: 40
    }
    Item {
        id: body
        anchors { fill: parent; margins: Theme.margin; topMargin: heading.height + Theme.gap }
    }
}
