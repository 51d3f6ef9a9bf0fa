import QtQuick
import TeenPatti

// The four tiles of the chosen tab, with the covers that dim them while the variation panel is open.
ScrollView {
    id: strip

    readonly property bool privateTab: privateClassic.active
    readonly property alias openClassic: openClassic
    readonly property alias privateClassic: privateClassic
    readonly property alias dealersChoice: dealersChoice
    readonly property alias openTable: openTable
    readonly property alias joinByCode: joinByCode
    readonly property alias variations: variations
    readonly property var covers: [cover1, cover2, cover3, cover4]
    readonly property real pitch: 456

    width: 3 * pitch + openClassic.width
    height: openClassic.height

    component Cover: ButtonBase {
        property real shade: 0.7

        active: false
        width: 420
        height: 580

        Panel {
            anchors.fill: parent
            radius: Theme.radius * 1.5
            topColor: Theme.night
            bottomColor: Theme.night
            edgeWidth: 0
            opacity: parent.shade
        }
    }

    Item {
        width: strip.width
        height: strip.height

        TableTile {
            id: openClassic
            objectName: "classic"
            face: "green"
            cards: ["3_14", "2_14", "0_14"]
            badge: "chips/stack"
            nameKey: "lobby_classic"
            hintKey: "lobby_classic_hint"
        }
        TableTile {
            id: privateClassic
            objectName: "privateClassic"
            active: false
            face: "green"
            cards: openClassic.cards
            badge: "chips/stack"
            nameKey: "lobby_classic"
            hintKey: "lobby_private_classic_hint"
        }
        TableTile {
            id: dealersChoice
            objectName: "dealersChoice"
            x: strip.pitch
            face: "blue"
            cards: ["back", "back", "1_7"]
            badge: "dealer_badge"
            nameKey: "lobby_dealers_choice"
            hintKey: "lobby_dealers_choice_hint"
        }
        TableTile {
            id: openTable
            objectName: "openTable"
            active: !strip.privateTab
            x: 2 * strip.pitch
            face: "red"
            cards: ["3_11", "1_13", "2_12"]
            badge: "coin"
            nameKey: "lobby_open_table"
            hintKey: "lobby_open_table_hint"
        }
        TableTile {
            id: joinByCode
            objectName: "joinByCode"
            active: strip.privateTab
            x: 2 * strip.pitch
            face: "red"
            cards: ["back", "back", "back"]
            badge: "treasure"
            nameKey: "lobby_have_code"
            hintKey: "lobby_have_code_hint"
        }
        TableTile {
            id: variations
            objectName: "variations"
            x: 3 * strip.pitch
            face: "plum"
            cards: ["0_2", "2_3", "3_5"]
            badge: "jester"
            nameKey: "lobby_variations"
            hintKey: "lobby_variations_hint"
        }
        Cover { id: cover1; onClicked: variations.Click() }
        Cover { id: cover2; x: strip.pitch; onClicked: variations.Click() }
        Cover { id: cover3; x: 2 * strip.pitch; onClicked: variations.Click() }
        Cover { id: cover4; x: 3 * strip.pitch; shade: 0; onClicked: variations.Click() }
    }
}
