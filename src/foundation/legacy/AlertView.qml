import QtQuick
import TeenPatti

// A message with OK, and with Cancel when it is a question.
Layer {
    id: alert

    property bool isQuestion: false

    objectName: "alert"
    width: 1920
    height: 1080

    AlertPopup { _messageText: message; _btnOk: ok; _btnCancel: cancel }
    Scrim {}
    Panel {
        posX: 0; posY: 0
        width: 900; height: 420
        radius: Theme.radius * 1.5
        edge: Theme.gold

        Label {
            id: message
            objectName: "message"
            anchors { fill: parent; margins: Theme.margin; bottomMargin: Theme.touch + 2 * Theme.margin }
            size: Theme.textLarge
            wrap: true
            maxLines: 4
        }
        Button {
            id: cancel
            objectName: "cancel"
            active: alert.isQuestion
            posX: -170; posY: -120
            TextLocalization { key: "common_cancel" }
        }
        Button {
            id: ok
            objectName: "ok"
            posX: alert.isQuestion ? 170 : 0; posY: -120
            face: "gold"
            TextLocalization { key: "common_ok" }
        }
    }
}
