import QtQuick
import TeenPatti

// A row of the store. The further down the list, the bigger its heap.
Panel {
    id: card

    readonly property var heaps: ["chips/pile_1", "chips/pile_2", "chips/pile_3", "chips/pile_4", "chips/pile_5", "treasure"]

    objectName: "plan"
    width: 520
    height: 300
    face: "plum"

    VipBuyItemScript { _CoinText: chips; _HammerText: hammers; _AmountText: buy.label; _button: buy }

    Sprite { x: 20; y: 24; width: 200; height: 200; source: "effects/glow"; opacity: 0.5 }
    Sprite {
        x: 16
        y: 40
        width: 208
        height: 208
        source: card.heaps[Math.max(0, Math.min(card.Positioner.index, card.heaps.length - 1))]
    }
    Label { id: chips; objectName: "chips"; x: 236; y: 28; width: 260; height: 70; size: Theme.textTitle; bold: true; color: Theme.gold }
    Row {
        anchors { top: chips.bottom; horizontalCenter: chips.horizontalCenter }
        spacing: Theme.gap / 2

        Sprite { width: 60; height: 60; source: "hammer" }
        Label { id: hammers; objectName: "hammers"; height: 60; size: Theme.textLarge; bold: true }
    }
    Button { id: buy; objectName: "buy"; x: chips.x; y: 180; width: chips.width; face: "gold" }
}
