import QtQuick
import TeenPatti

// Asks for a number of chips.
Dialog {
    id: dialog

    property string hintKey
    property string confirmKey
    property string cancelKey: "common_cancel"
    property string picture: "chips/pile_3"
    readonly property alias hint: hint
    readonly property alias field: field
    readonly property alias cancel: cancel
    readonly property alias confirm: confirm

    size: Qt.size(1040, 620)
    closable: false
    onActiveChanged: if (active) field._editor.forceActiveFocus()

    SendChipsView { _inputField: field }
    Sprite { id: art; y: 20; width: 240; height: 240; source: dialog.picture }
    Label {
        id: hint
        objectName: "hint"
        anchors { left: field.left; right: parent.right }
        height: 130
        align: Text.AlignLeft
        wrap: true
        maxLines: 3
        TextLocalization { key: dialog.hintKey }
    }
    InputField {
        id: field
        objectName: "amount"
        anchors { top: hint.bottom; topMargin: 12; left: art.right; leftMargin: Theme.margin; right: parent.right }
        maxLength: 24
        inputHints: Qt.ImhFormattedNumbersOnly
        onSubmitted: confirm.Click()
        TextLocalization { key: "table_amount" }
    }
    Row {
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        spacing: Theme.margin

        Button { id: cancel; objectName: "cancel"; width: 360; TextLocalization { key: dialog.cancelKey } }
        Button { id: confirm; objectName: "confirm"; width: 360; face: "gold"; TextLocalization { key: dialog.confirmKey } }
    }
}
