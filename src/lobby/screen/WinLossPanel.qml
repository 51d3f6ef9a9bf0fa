import QtQuick
import TeenPatti

// Sits beside the tabs, where it is in nobody's way. A tap dismisses it.
ButtonBase {
    id: view

    readonly property alias script: script

    objectName: "winLoss"
    active: false
    width: 540
    height: 128
    onClicked: active = false

    component Figure: Column {
        property alias key: caption.key
        readonly property alias value: value

        Label { width: 172; height: 32; size: Theme.textSmall; color: Theme.muted; TextLocalization { id: caption } }
        Label { id: value; width: 172; height: 40; bold: true }
    }

    WinLossView { id: script; _winValue: won.value; _betValue: staked.value; _finalValue: result.value }
    Panel { anchors.fill: parent; face: "well" }
    Label { y: 6; width: parent.width; height: 38; size: Theme.textSmall; bold: true; color: Theme.gold; TextLocalization { key: "lobby_last_table" } }
    Row {
        y: 46
        anchors.horizontalCenter: parent.horizontalCenter

        Figure { id: won; key: "lobby_won" }
        Figure { id: staked; key: "lobby_staked" }
        Figure { id: result; key: "lobby_result"; value.color: value.text.startsWith("-") ? Theme.alert : Theme.green }
    }
}
