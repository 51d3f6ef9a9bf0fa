import QtQuick
import TeenPatti

// In front of every scene for good: without its server the game cannot go on, and reconnecting would never end.
Layer {
    objectName: "serverStopped"
    anchors.fill: parent
    z: 4

    Scrim {}

    PopupFrame {
        id: frame
        height: 520
        closable: false

        TextLocalization { key: "server_stopped_title" }

        Label {
            parent: frame.body
            width: parent.width
            height: parent.height
            wrap: true
            size: Theme.textLarge
            TextLocalization { key: "server_stopped_text" }
        }
    }
}
