import QtQuick
import TeenPatti

// Covers its parent while the game waits for the server. Hand "script" to the screen that shows and hides it.
Layer {
    readonly property alias script: overlay

    objectName: "busy"
    anchors.fill: parent
    active: false

    LoginOverlay {
        id: overlay
        _ProgressLoader: loader
    }

    Scrim {}

    Panel {
        anchors.centerIn: parent
        width: 680
        height: 320
        radius: Theme.radius * 1.5

        ProgressLoader {
            id: loader
            _RotateImage: spinner
            _ProgressTextView: caption
            _InitialText: "common_please_wait"
        }

        Sprite {
            id: spinner
            posX: 0
            posY: 44
            width: 140
            height: 140
            source: "spinner"
        }

        Sprite {
            anchors.centerIn: spinner
            width: 72
            height: 72
            source: "chips/red"
        }

        WaitingLabel {
            id: caption
            y: 216
            height: 64
            size: Theme.textLarge
        }
    }
}
