import QtQuick
import TeenPatti

Sprite {
    anchors.fill: parent
    source: "background"
    stretch: true
    smooth: false
    // Its gradient and faint patterns lose nothing scaled up from the drawing's own size.
    largest: Qt.size(1920, 1080)
}
