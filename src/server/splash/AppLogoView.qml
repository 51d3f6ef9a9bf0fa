import QtQuick
import TeenPatti

// The logo before its spinning wheel.
SceneObject {
    objectName: "logo"
    width: 760
    height: 760

    AppLogo { _bgWheelImage: wheel }

    Sprite {
        id: wheel
        anchors.fill: parent
        source: "logo_wheel"
    }

    Sprite {
        anchors.centerIn: parent
        width: parent.width * 1.04
        height: width
        source: "logo"
        smooth: false
    }
}
