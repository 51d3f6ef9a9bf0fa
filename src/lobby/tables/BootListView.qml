import QtQuick
import TeenPatti

// A list of boots in its frame. The scene puts the script that fills "rows" with "row" inside it.
//
// It is no layer, although its frame is: the scene lays the two lists one exactly over the other, and that order holds
// whichever opens last.
SceneObject {
    id: list

    property string titleKey
    property string face
    readonly property alias rows: rows
    readonly property alias closeButton: view.closeButton
    readonly property Component row: ButtonBase {
        id: stake

        // The dearer the table, the higher its pile.
        readonly property int rank: Math.min(5, 1 + Math.round(x / width * 0.93))

        objectName: "boot" + amount.text
        width: 280
        height: 380

        Panel {
            anchors.fill: parent
            face: list.face
            edge: stake.hovered ? Theme.ivory : Theme.gold
            scale: stake.pressed ? 0.96 : 1

            Label { id: amount; x: 8; y: 274; width: parent.width - 16; height: 88; size: Theme.textHuge; bold: true; color: Theme.goldLight }
            Label { y: 244; width: parent.width; height: 40; size: 26; TextLocalization { key: "lobby_boot" } }
            Sprite { x: 20; y: 10; width: 240; height: 228; source: "chips/pile_" + stake.rank }
        }
    }

    anchors.fill: parent
    active: false

    PopupFrame {
        id: view
        width: 1576
        height: 640

        TextLocalization { key: list.titleKey }
        Label {
            id: prompt
            anchors { top: view.body.top; topMargin: -8; left: view.body.left; right: view.body.right }
            height: 64
            color: Theme.muted
            TextLocalization { key: "lobby_choose_boot" }
        }
        ScrollView {
            anchors { bottom: view.body.bottom; horizontalCenter: parent.horizontalCenter }
            width: Math.min(rows.width, view.body.width)
            height: 380

            Stack { id: rows; columns: 1000; spacing: Theme.gap }
        }
    }
}
