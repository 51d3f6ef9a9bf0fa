import QtQuick
import TeenPatti

SliderBase {
    id: slider

    readonly property alias handle: handle

    implicitWidth: 720
    implicitHeight: Theme.touch
    _Handle: handle

    Panel {
        id: groove
        x: handle.width / 2
        y: (parent.height - height) / 2
        width: parent.width - handle.width
        height: 22
        radius: height / 2
        face: "well"

        Panel {
            width: parent.width * slider.fraction
            height: parent.height
            radius: parent.radius
            face: "gold"
        }
    }
    Panel {
        id: handle
        x: groove.width * slider.fraction
        y: (parent.height - height) / 2
        width: 68
        height: 68
        radius: width / 2
        face: "gold"
        edge: Theme.ivory
    }
}
