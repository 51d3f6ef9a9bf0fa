import QtQuick
import TeenPatti

PopupFrame {
    id: frame

    readonly property alias script: script

    component Line: Button {
        width: 652
        height: 88
        textSize: Theme.textBody
    }

    objectName: "chatPopup"
    active: false
    width: 1400
    height: 920

    TextLocalization { key: "table_say" }
    ChatPopup {
        id: script
        _CloseButton: frame.closeButton; _MessageInput: field; _SendMessageButton: send
        _ChatMessage1: line1; _ChatMessage2: line2; _ChatMessage3: line3; _ChatMessage4: line4
    }
    Component {
        id: row
        Line {
            id: button
            width: 316
            height: 112
            face: "dark"
            plate.edge: hovered ? Theme.ivory : Theme.goldFaint
            DefaultMessageText { _MessageText: button.label }
        }
    }

    Grid {
        id: fixed
        anchors { top: frame.body.top; left: frame.body.left }
        columns: 2
        spacing: 16
        Line { id: line1; text: script.fixedLines[0] }
        Line { id: line2; text: script.fixedLines[1] }
        Line { id: line3; text: script.fixedLines[2] }
        Line { id: line4; text: script.fixedLines[3] }
    }
    ScrollView {
        anchors { top: fixed.bottom; bottom: field.top; left: frame.body.left; right: frame.body.right; topMargin: 16; bottomMargin: Theme.gap }

        Stack {
            id: lines
            columns: 4
            spacing: 18
            data: DefaultMessage { columCount: lines.columns; _RowTemplate: row; _Content: lines }
        }
    }
    InputField {
        id: field
        objectName: "line"
        anchors { left: frame.body.left; right: send.left; rightMargin: 16; bottom: frame.body.bottom }
        maxLength: 60
        TextLocalization { key: "table_type_message" }
    }
    IconButton { id: send; objectName: "send"; anchors { right: frame.body.right; bottom: frame.body.bottom } face: "gold"; icon: "icons/send" }
}
