import QtQuick
import TeenPatti

// Dims what lies behind it and keeps taps from reaching it.
Rectangle {
    anchors.fill: parent
    color: Theme.scrim

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onWheel: wheel => wheel.accepted = true
    }
}
