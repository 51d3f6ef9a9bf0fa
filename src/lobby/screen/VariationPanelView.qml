import QtQuick
import TeenPatti

Panel {
    id: panel

    // Hukum and Royal have no private tables.
    property bool privateTab
    readonly property alias arrow: arrow
    readonly property alias joker: joker
    readonly property alias muflis: muflis
    readonly property alias ak47: ak47
    readonly property alias hukum: hukum
    readonly property alias royal: royal

    signal variationChosen

    objectName: "variationPanel"
    active: false
    width: tiles.width + 52
    height: 380
    radius: Theme.radius * 1.5
    edge: Theme.gold

    MouseArea { anchors.fill: parent }
    Sprite { id: arrow; posY: 212; width: 64; height: 64; source: "icons/up"; color: Theme.gold }
    Row {
        id: tiles
        anchors.centerIn: parent
        spacing: Theme.gap

        VariationTile { id: joker; objectName: "joker"; face: "plum"; nameKey: "lobby_joker"; picture: "jester"; onClicked: panel.variationChosen() }
        VariationTile { id: muflis; objectName: "muflis"; face: "green"; nameKey: "lobby_muflis"; cards: ["0_2", "2_3", "3_5"]; onClicked: panel.variationChosen() }
        VariationTile { id: ak47; objectName: "ak47"; face: "red"; nameKey: "lobby_ak47"; cards: ["3_14", "2_13", "0_4", "1_7"]; onClicked: panel.variationChosen() }
        VariationTile { id: hukum; objectName: "hukum"; active: !panel.privateTab; face: "blue"; nameKey: "lobby_hukum"; cards: ["back", "back", "3_9"] }
        VariationTile { id: royal; objectName: "royal"; active: !panel.privateTab; face: "dark"; nameKey: "lobby_royal"; hintKey: "lobby_coming_soon_title"; picture: "crown" }
    }
}
