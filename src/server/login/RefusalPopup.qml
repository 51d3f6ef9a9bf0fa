import QtQuick
import TeenPatti

// Tells why the server will not let the player in.
Layer {
    id: popup

    readonly property alias message: message

    signal closed()

    anchors.fill: parent
    active: false

    Scrim {}

    PopupFrame {
        id: frame
        height: 620
        closable: false

        TextLocalization { key: "login_refused" }

        Sprite {
            posX: 0
            posY: 110
            width: 96
            height: 96
            source: "icons/warning"
            color: Theme.alert
        }

        Label {
            id: message
            objectName: "message"
            posX: 0
            posY: -30
            width: frame.body.width
            height: 160
            size: Theme.textLarge
            wrap: true
            maxLines: 3
        }

        Button {
            objectName: "ok"
            posX: 0
            posY: -210
            face: "gold"
            onClicked: {
                popup.active = false
                popup.closed()
            }
            TextLocalization { key: "login_ok" }
        }
    }
}
