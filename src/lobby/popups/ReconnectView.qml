import QtQuick
import TeenPatti

Layer {
    readonly property alias script: script

    objectName: "reconnectPopup"
    anchors.fill: parent
    active: false

    ReconnectPopup { id: script; _Dots: dots; _Message: message }
    Scrim {}
    Panel {
        anchors.centerIn: parent
        width: 760
        height: 340
        radius: Theme.radius * 1.5

        Sprite { posX: 0; posY: 95; width: 104; height: 104; source: "icons/globe"; color: Theme.gold }
        Label {
            id: message
            objectName: "message"
            posX: 0
            posY: -10
            width: parent.width - 2 * Theme.margin
            height: 96
            size: Theme.textLarge
            wrap: true
            maxLines: 2
            TextLocalization { key: "lobby_reconnecting" }
        }
        Label { id: dots; objectName: "dots"; posX: 0; posY: -110; width: 300; size: Theme.textHuge; bold: true; color: Theme.gold }
    }
}
