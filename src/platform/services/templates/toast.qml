import QtQuick
import TeenPatti

Panel {
    objectName: "toast"
    posX: 0
    posY: -330
    z: 2
    width: message.width + 2 * Theme.margin
    height: Theme.touch
    radius: height / 2
    edge: Theme.gold
    opacity: 0

    Toast { _Message: message }

    Label {
        id: message
        anchors.centerIn: parent
        width: Math.min(natural.advanceWidth + 2, 1600)

        TextMetrics {
            id: natural
            text: message.text
            font { family: message.family; pixelSize: message.size }
        }
    }
}
