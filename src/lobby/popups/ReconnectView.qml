import QtQuick
import TeenPatti

Layer {
    readonly property alias script: script

    objectName: "reconnectPopup"
    anchors.fill: parent
    active: false

    ReconnectPopup { id: script; _Dots: dots }
    Scrim {}
    Panel {
        anchors.centerIn: parent
        width: 760
        height: 340
        radius: Theme.radius * 1.5

        Sprite { posX: 0; posY: 80; width: 104; height: 104; source: "icons/globe"; color: Theme.gold }
        Label {
            posX: 0
            posY: -28
            width: parent.width - 2 * Theme.margin
            size: Theme.textLarge
            TextLocalization { key: "lobby_reconnecting" }
        }
        Label { id: dots; objectName: "dots"; posX: 0; posY: -84; width: 300; size: Theme.textHuge; bold: true; color: Theme.gold }
    }
}
