import QtQuick
import TeenPatti

// A line of text on a plate that fits it. What is too long for one line takes a second, and then ends in dots.
Panel {
    id: pill

    property real maxWidth: 1100
    property string icon
    property alias text: label.text
    readonly property alias label: label
    readonly property real iconRoom: icon ? glyph.width + Theme.gap / 2 : 0

    width: Math.min(natural.advanceWidth + 4 + iconRoom + 2 * label.anchors.rightMargin, maxWidth)
    height: label.implicitHeight + Theme.gap
    radius: Math.min(height / 2, Theme.radius * 1.5)
    edge: Theme.gold

    Sprite {
        id: glyph
        x: label.anchors.rightMargin
        anchors.verticalCenter: parent.verticalCenter
        width: label.size * 1.3
        height: width
        source: pill.icon
        color: pill.icon.startsWith("icons/") ? label.color : "white"
    }
    Label {
        id: label
        anchors { fill: parent; rightMargin: size * 0.8; leftMargin: size * 0.8 + pill.iconRoom }
        color: Theme.faces[pill.face].text
        bold: true
        wrap: true
        maxLines: 2
    }
    TextMetrics {
        id: natural
        text: label.text
        font { family: label.family; pixelSize: label.size; bold: label.bold }
    }
}
