import QtQuick
import TeenPatti

Sprite {
    anchors.fill: parent
    source: "background"
    stretch: true
    smooth: false
}
