import QtQuick
import TeenPatti

// Dims what lies behind it and keeps taps and the wheel from reaching it. It is only a look: what opens over the
// screen is a Layer.
Item {
    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
    }
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onWheel: wheel => wheel.accepted = true
    }
}
