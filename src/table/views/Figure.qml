import QtQuick
import TeenPatti

// A number under its caption.
Item {
    id: figure

    property string key
    property int size: Theme.textLarge
    readonly property alias value: value

    width: 250
    height: caption.height + value.height

    Label {
        id: caption
        width: parent.width
        height: figure.size + 4
        size: Math.max(Theme.textSmall, figure.size * 0.62)
        color: Theme.muted
        TextLocalization { key: figure.key }
    }
    Label {
        id: value
        objectName: figure.key
        anchors.top: caption.bottom
        width: parent.width
        height: figure.size * 1.4
        text: "–"
        size: figure.size
        bold: true
        color: Theme.goldLight
    }
}
