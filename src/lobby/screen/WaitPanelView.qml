import QtQuick
import TeenPatti

// The lobby takes its second child for the dots.
Panel {
    objectName: "waitPanel"
    width: 520
    height: 120
    radius: height / 2
    edge: Theme.gold

    Label { id: caption; x: (parent.width - width) / 2 - 16; height: parent.height; size: Theme.textLarge; TextLocalization { key: "lobby_please_wait" } }
    Label { anchors.left: caption.right; width: 60; height: parent.height; align: Text.AlignLeft; size: Theme.textLarge }
}
