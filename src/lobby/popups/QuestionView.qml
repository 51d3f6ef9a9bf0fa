import QtQuick
import TeenPatti

// Asks before a step that cannot be taken back. Either answer closes it; code listens to "yesButton".
Layer {
    id: question

    property string titleKey
    property string messageKey
    readonly property alias yesButton: yes

    anchors.fill: parent
    active: false

    Scrim {}
    PopupFrame {
        id: frame
        closable: false
        height: 500

        TextLocalization { key: question.titleKey }
        Label {
            anchors { fill: frame.body; bottomMargin: Theme.touch + Theme.gap }
            size: Theme.textLarge
            wrap: true
            TextLocalization { key: question.messageKey }
        }
        Row {
            anchors { bottom: frame.body.bottom; horizontalCenter: parent.horizontalCenter }
            spacing: Theme.margin

            Button { objectName: "no"; onClicked: question.active = false; TextLocalization { key: "common_cancel" } }
            Button { id: yes; objectName: "yes"; face: "gold"; onClicked: question.active = false; TextLocalization { key: "lobby_yes" } }
        }
    }
}
