import QtQuick
import TeenPatti

// The table's code knows the children by their order: the plate, the marker, the mark of the chosen one.
ButtonBase {
    id: choice

    property string key
    // The three cards that illustrate it.
    property var cards

    objectName: key
    width: 290
    height: 400

    Panel {
        anchors.fill: parent
        face: chosen.active ? "green" : "plum"
        edge: choice.hovered || chosen.active ? Theme.ivory : Theme.gold
        scale: choice.pressed ? 0.97 : 1
        opacity: choice.enabled || chosen.active ? 1 : 0.4

        Repeater {
            model: choice.cards
            Sprite {
                posX: (index - 1) * 56
                posY: 92 - Math.abs(index - 1) * 8
                width: 110; height: 154
                rotation: (index - 1) * 12
                source: modelData
            }
        }
        Label {
            x: 12; y: 212
            width: parent.width - 24; height: 56
            size: Theme.textLarge
            bold: true
            color: Theme.goldLight
            TextLocalization { key: choice.key }
        }
        Label {
            x: 16; y: 268
            width: parent.width - 32; height: 112
            size: Theme.textSmall
            wrap: true
            maxLines: 3
            TextLocalization { key: choice.key + "_rule" }
        }
    }
    SceneObject {}
    Panel {
        id: chosen
        objectName: "chosen"
        active: false
        anchors { top: parent.top; right: parent.right; margins: -12 }
        width: 64; height: 64
        radius: 32
        face: "gold"
        Sprite { anchors { fill: parent; margins: 10 } source: "icons/check"; color: Theme.ink }
    }
}
