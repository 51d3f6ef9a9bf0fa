import QtQuick
import TeenPatti
import "../views"

PopupFrame {
    id: frame

    readonly property alias script: script
    readonly property alias dealersChoice: dealersChoice

    component Tile: Panel {
        property alias key: figure.key
        readonly property alias value: figure.value
        width: 438
        height: 160
        face: "well"
        Figure { id: figure; anchors.centerIn: parent; width: 400; size: Theme.textTitle }
    }

    objectName: "rulesPopup"
    active: false
    height: 640

    TextLocalization { key: "table_rules" }
    InfoPopup {
        id: script
        _CloseButton: frame.closeButton; _VariationText: variation
        _BootAmountText: boot.value; _MaxBlindText: blinds.value; _MaxChaalText: chaal.value; _MaxPotText: pot.value
    }
    Column {
        anchors.centerIn: frame.body
        spacing: 16

        Label { id: variation; active: text !== ""; width: tiles.width; size: Theme.textLarge; bold: true }
        Grid {
            id: tiles
            columns: 2
            spacing: Theme.gap
            Tile { id: boot; key: "table_boot" }
            Tile { id: blinds; key: "table_max_blinds" }
            Tile { id: chaal; key: "table_chaal_limit" }
            Tile { id: pot; key: "table_pot_limit" }
        }
        Label { id: dealersChoice; active: text !== ""; width: tiles.width; color: Theme.muted }
    }
}
