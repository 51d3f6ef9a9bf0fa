import QtQuick
import TeenPatti
import "../../lobby/popups"

Dialog {
    readonly property alias picture: portrait.picture
    readonly property alias name: name
    readonly property alias coins: coins
    readonly property alias addBuddy: addBuddy
    readonly property alias sendChips: sendChips

    objectName: "profile"
    titleKey: "table_player"
    size: Qt.size(980, 580)

    Portrait { id: portrait; x: Theme.margin; y: 10; width: 220 }
    Label {
        id: name
        objectName: "name"
        anchors { left: portrait.right; leftMargin: Theme.margin; right: parent.right; bottom: portrait.verticalCenter }
        align: Text.AlignLeft
        size: Theme.textHuge
        bold: true
    }
    Sprite { id: chip; anchors { left: name.left; top: name.bottom; topMargin: 16 } width: 56; height: 56; source: "chips/red" }
    Label {
        id: coins
        objectName: "coins"
        anchors { left: chip.right; leftMargin: 16; right: parent.right; verticalCenter: chip.verticalCenter }
        align: Text.AlignLeft
        size: Theme.textTitle
        color: Theme.gold
    }
    Row {
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        spacing: Theme.margin

        Button { id: addBuddy; objectName: "addBuddy"; width: 420; face: "green"; icon: "icons/add_friend"; TextLocalization { key: "table_add_buddy" } }
        Button { id: sendChips; objectName: "sendChips"; width: 420; face: "gold"; icon: "icons/gift"; TextLocalization { key: "table_send_chips" } }
    }
}
