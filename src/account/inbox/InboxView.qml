import QtQuick
import TeenPatti
import "../lists"

PopupFrame {
    id: frame

    readonly property alias script: script

    objectName: "inboxPopup"
    active: false
    width: 1280
    height: 904

    TextLocalization { key: "inbox_title" }
    InboxPopup { id: script; _btnClose: frame.closeButton; _CurrentRequestText: empty }

    Component {
        id: row

        Button {
            objectName: "message"
            width: content.width
            height: 150

            NotificationListItemScript { _Message: words }
            Sprite { id: gift; x: Theme.gap; anchors.verticalCenter: parent.verticalCenter; width: 104; height: 104; source: "gift_box" }
            Label {
                id: words
                objectName: "words"
                anchors { left: gift.right; right: arrow.left; margins: Theme.gap }
                height: parent.height
                align: Text.AlignLeft
                wrap: true
                maxLines: 3
            }
            Sprite {
                id: arrow
                anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                width: 48
                height: 48
                source: "icons/forward"
                color: Theme.gold
            }
        }
    }
    ScrollView {
        anchors.fill: frame.body

        SceneObject {
            id: content
            objectName: "messages"
            width: frame.body.width
            container: rows

            NotificationListScript { _CellTemplate: row; _Content: content }
            Column { id: rows; spacing: 15 }
        }
    }
    Placeholder {
        id: empty
        active: false
        anchors { fill: frame.body; topMargin: 160 }
        key: "inbox_empty"

        Sprite { posX: 0; posY: 140; width: 160; height: 160; source: "icons/mail"; color: Theme.goldFaint }
    }
}
