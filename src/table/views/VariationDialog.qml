import QtQuick
import TeenPatti

Dialog {
    readonly property alias joker: joker
    readonly property alias ak47: ak47
    readonly property alias muflis: muflis
    readonly property alias lowerJoker: lowerJoker
    readonly property alias upperJoker: upperJoker
    readonly property alias countdown: countdown.label

    objectName: "variations"
    titleKey: "table_choose_variation"
    size: Qt.size(1640, 700)
    closable: false

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 8
        spacing: Theme.gap

        VariationChoice { id: joker; key: "table_joker"; cards: ["playcard", "cards/2_9", "playcard"] }
        VariationChoice { id: ak47; key: "table_ak47"; cards: ["cards/3_14", "cards/2_13", "cards/0_7"] }
        VariationChoice { id: muflis; key: "table_muflis"; cards: ["cards/1_2", "cards/0_3", "cards/2_5"] }
        VariationChoice { id: lowerJoker; key: "table_lower_joker"; cards: ["playcard", "playcard", "cards/3_2"] }
        VariationChoice { id: upperJoker; key: "table_upper_joker"; cards: ["playcard", "playcard", "cards/1_13"] }
    }
    Pill {
        id: countdown
        objectName: "countdown"
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        face: "well"
        icon: "icons/clock"
        label.size: Theme.textLarge
    }
}
