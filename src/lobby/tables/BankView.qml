import QtQuick
import TeenPatti

PopupFrame {
    id: view

    readonly property alias script: script

    objectName: "bankPopup"
    active: false
    width: 1240
    height: 720

    component Amount: Panel {
        property alias picture: art.source
        readonly property alias label: label

        width: 568
        height: 128
        face: "well"

        Sprite { id: art; x: 16; y: 16; width: 96; height: 96 }
        Label { id: label; x: 120; width: parent.width - 136; height: parent.height; size: Theme.textLarge; bold: true; color: Theme.goldLight }
    }

    TextLocalization { key: "lobby_bank_title" }
    BankPopupScript {
        id: script
        _okButton: ok
        _btnClose: view.closeButton
        _BankCoinText: bank.label
        _PoketCoinText: pocket.label
        _mainSlider: slider
    }
    Column {
        anchors.fill: view.body
        spacing: 36

        Label { width: parent.width; height: 88; wrap: true; TextLocalization { key: "lobby_bank_text" } }
        Row {
            spacing: Theme.gap
            Amount { id: bank; objectName: "bank"; picture: "treasure" }
            Amount { id: pocket; objectName: "pocket"; picture: "chips/stack" }
        }
        Slider { id: slider; objectName: "share"; width: parent.width }
        Button { id: ok; objectName: "ok"; anchors.horizontalCenter: parent.horizontalCenter; width: 360; face: "gold"; TextLocalization { key: "lobby_play" } }
    }
}
