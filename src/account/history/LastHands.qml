import QtQuick
import TeenPatti
import "../lists"

SceneObject {
    objectName: "lastHands"

    HandHistoryView {
        id: script
        _container: rows; _emptyText: empty; _handCounts: count; _preButton: previous; _nextButton: next
        _cardBackSprite: "playcard"
    }

    // Level with the tabs above the page.
    Row {
        visible: !empty.active
        anchors { right: parent.right; bottom: parent.top; bottomMargin: 16 }

        IconButton { id: previous; objectName: "previous"; icon: "icons/back"; onClicked: Handler.call(script, "preDataFetch") }
        Label { id: count; objectName: "count"; width: 180; height: Theme.touch; size: Theme.textLarge; bold: true }
        IconButton { id: next; objectName: "next"; icon: "icons/forward"; onClicked: Handler.call(script, "nextDataFetch") }
    }
    Stack {
        id: rows
        objectName: "lines"
        spacing: 6

        Repeater { model: 7; HandRow {} }
    }
    Placeholder { id: empty; anchors.fill: parent; key: "no_record" }
}
