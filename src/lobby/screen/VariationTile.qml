import QtQuick
import TeenPatti

// One variation, shown by a hand of cards or by a picture.
ButtonBase {
    id: tile

    property string face
    property string nameKey
    property string hintKey: nameKey + "_hint"
    property alias cards: fan.cards
    property string picture

    width: 328
    height: 328

    Panel {
        anchors.fill: parent
        face: tile.face
        edge: tile.hovered ? Theme.ivory : Theme.gold
        scale: tile.pressed ? 0.96 : 1

        CardFan { id: fan; y: 16; width: parent.width; height: 180; cardWidth: 100; spread: 0.5 }
        Sprite { anchors.fill: fan; source: tile.picture }
        Label {
            y: 204
            width: parent.width
            height: 60
            family: Theme.displayFont
            size: Theme.textLarge
            bold: true
            color: Theme.goldLight
            TextLocalization { key: tile.nameKey }
        }
        Label { x: 8; y: 264; width: parent.width - 16; height: 44; size: Theme.textSmall; TextLocalization { key: tile.hintKey } }
    }
}
