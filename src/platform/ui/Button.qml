import QtQuick
import TeenPatti

// A caption, an icon or both on a face of the theme.
ButtonBase {
    id: button

    property string face: "plum"
    property string icon
    property real iconSize: 48
    property alias text: caption.text
    property alias textSize: caption.size
    property alias radius: plate.radius
    readonly property alias label: caption
    readonly property alias iconSprite: glyph
    readonly property alias plate: plate

    implicitWidth: 300
    implicitHeight: Theme.touch

    Panel {
        id: plate
        anchors.fill: parent
        face: button.face
        edge: button.hovered ? Theme.ivory : Theme.gold
        color: button.pressed ? "#c8c8c8" : "white"
        scale: button.pressed ? 0.96 : 1
        opacity: button.enabled ? 1 : 0.4

        Sprite {
            id: glyph
            readonly property real room: button.icon ? width + (caption.text ? Theme.gap / 2 : 0) : 0
            x: (parent.width - room - caption.width) / 2
            y: (parent.height - height) / 2
            width: button.iconSize
            height: button.iconSize
            source: button.icon
            color: button.icon.startsWith("icons/") ? caption.color : "white"
        }
        Label {
            id: caption
            x: glyph.x + glyph.room
            width: Math.min(natural.advanceWidth + (text ? 2 : 0), parent.width - glyph.room - Theme.gap)
            height: parent.height
            size: Theme.textLarge
            bold: true
            color: Theme.faces[button.face].text

            TextMetrics {
                id: natural
                text: caption.text
                font { family: caption.family; pixelSize: caption.size; bold: true }
            }
        }
    }
}
