import QtQuick
import TeenPatti

Panel {
    id: tabs

    property bool privateTab
    readonly property alias openButton: open
    readonly property alias privateButton: closed

    width: buttons.width + 12
    height: 100
    radius: height / 2
    face: "well"

    component Tab: Button {
        property bool chosen

        width: 320
        height: 88
        radius: height / 2
        iconSize: 40
        face: chosen ? "gold" : "well"
        plate.edgeWidth: 0
    }

    Row {
        id: buttons
        anchors.centerIn: parent

        Tab { id: open; objectName: "openTab"; chosen: !tabs.privateTab; icon: "icons/globe"; TextLocalization { key: "lobby_open" } }
        Tab { id: closed; objectName: "privateTab"; chosen: tabs.privateTab; icon: "icons/lock"; TextLocalization { key: "lobby_private" } }
    }
}
