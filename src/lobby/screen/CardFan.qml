import QtQuick
import TeenPatti

// Playing cards, by picture name, fanned out about the item's centre.
Item {
    id: fan

    property var cards: []
    property real cardWidth: 150
    property real spread: 0.56

    Repeater {
        model: fan.cards

        Sprite {
            readonly property real offset: index - (fan.cards.length - 1) / 2
            x: (fan.width - width) / 2 + offset * width * fan.spread
            y: (fan.height - height) / 2 + offset * offset * width * 0.07
            width: fan.cardWidth
            height: width * 1.4
            rotation: offset * 12
            antialiasing: true
            source: modelData === "back" ? "playcard" : "cards/" + modelData
        }
    }
}
