import QtQuick
import TeenPatti

Layer {
    readonly property alias spinner: spinner
    readonly property alias leave: leave

    objectName: "connectionLost"
    anchors.fill: parent
    active: false

    Scrim {}
    Panel { posX: 0; posY: 10; width: 760; height: 500; radius: Theme.radius * 1.5; edge: Theme.gold }
    Sprite { id: spinner; posX: 0; posY: 130; width: 160; height: 160; source: "spinner" }
    Label { posX: 0; posY: -20; size: Theme.textTitle; bold: true; TextLocalization { key: "table_connection_lost" } }
    Button { id: leave; objectName: "leave"; posX: 0; posY: -150; width: 440; icon: "icons/exit"; TextLocalization { key: "table_exit_to_lobby" } }
}
