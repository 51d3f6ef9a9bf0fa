import QtQuick
import TeenPatti

InputFieldBase {
    id: field

    property bool secret: false
    property alias text: input.text
    property alias maxLength: input.maximumLength
    property alias inputHints: input.inputMethodHints
    property alias placeholder: hint.text
    // The placeholder's label, for a translation to fill.
    readonly property alias label: hint

    implicitWidth: 640
    implicitHeight: Theme.touch
    _editor: input
    onVisibleChanged: if (!visible) input.focus = false

    Panel {
        anchors.fill: parent
        face: "well"
        edge: input.activeFocus ? Theme.gold : Theme.goldFaint
    }
    Label {
        id: hint
        anchors { fill: parent; leftMargin: input.leftPadding; rightMargin: input.rightPadding }
        align: Text.AlignLeft
        color: Theme.muted
        opacity: input.text || input.preeditText ? 0 : 0.7
    }
    TextInput {
        id: input
        anchors.fill: parent
        leftPadding: Theme.gap + 4
        rightPadding: Theme.gap + 4
        verticalAlignment: TextInput.AlignVCenter
        clip: true
        color: Theme.ivory
        selectionColor: Theme.gold
        selectedTextColor: Theme.ink
        selectByMouse: true
        activeFocusOnTab: true
        maximumLength: 120
        echoMode: field.secret ? TextInput.Password : TextInput.Normal
        font { family: Theme.font; pixelSize: Theme.textLarge }
        onTextChanged: field.edited()
        onAccepted: field.submitted()
    }
}
