import QtQuick
import TeenPatti

// A kind of table: a hand of cards, its name and a line about it.
ButtonBase {
    id: tile

    property string face
    property string nameKey
    property string hintKey
    property alias cards: fan.cards
    // A picture laid over the cards.
    property string badge

    width: 420
    height: 580

    Panel {
        anchors.fill: parent
        face: tile.face
        radius: Theme.radius * 1.5
        edge: tile.hovered ? Theme.ivory : Theme.gold
        edgeWidth: 4
        scale: tile.pressed ? 0.97 : 1

        Panel {
            anchors { fill: parent; margins: 14 }
            topColor: "transparent"
            bottomColor: "transparent"
            edgeWidth: 2
        }
        Sprite { anchors.centerIn: fan; width: 390; height: 390; source: "effects/rays"; opacity: 0.4 }
        CardFan { id: fan; y: 20; width: parent.width; height: 370 }
        Sprite {
            anchors { horizontalCenter: fan.horizontalCenter; bottom: fan.bottom }
            width: 150
            height: 150
            source: tile.badge
        }
        Panel {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 26 }
            height: 150
            face: "well"
            radius: 18
            edgeWidth: 0

            Label {
                x: 12
                y: 16
                width: parent.width - 24
                height: 70
                family: Theme.displayFont
                size: Theme.textTitle
                bold: true
                color: Theme.goldLight
                TextLocalization { key: tile.nameKey }
            }
            Label {
                x: 12
                y: 86
                width: parent.width - 24
                height: 46
                size: 26
                TextLocalization { key: tile.hintKey }
            }
        }
    }
}
