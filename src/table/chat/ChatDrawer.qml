import QtQuick
import TeenPatti
import "../views"

// The table's conversation, with its history.
Drawer {
    id: drawer

    readonly property alias history: history
    readonly property alias lines: lines
    readonly property alias field: field
    readonly property alias send: send

    signal suggestionTapped(Label suggestion)

    objectName: "chatPanel"
    active: false
    width: 720
    closeButton.onClicked: active = false

    TextLocalization { key: "table_chat" }
    ScrollView {
        id: history
        anchors { top: drawer.body.top; left: drawer.body.left; right: drawer.body.right; bottom: suggestions.top; bottomMargin: 16 }
        Stack { id: lines }
    }
    Row {
        id: suggestions
        anchors { left: drawer.body.left; bottom: field.top; bottomMargin: 16 }
        spacing: 14

        Repeater {
            model: ["table_say_hello", "table_say_good_luck", "table_say_thanks"]
            Button {
                width: 204
                height: 88
                face: "dark"
                textSize: Theme.textBody
                plate.edge: Theme.goldFaint
                onClicked: drawer.suggestionTapped(label)
                TextLocalization { key: modelData }
            }
        }
    }
    InputField {
        id: field
        objectName: "line"
        anchors { left: drawer.body.left; right: send.left; rightMargin: 16; bottom: drawer.body.bottom }
        onSubmitted: send.Click()
        TextLocalization { key: "table_type_message" }
    }
    IconButton { id: send; objectName: "send"; anchors { right: drawer.body.right; bottom: drawer.body.bottom } face: "gold"; icon: "icons/send" }
}
