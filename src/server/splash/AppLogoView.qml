import QtQuick
import TeenPatti

// The logo before its spinning wheel.
SceneObject {
    objectName: "logo"
    width: 760
    height: 760

    AppLogo { _bgWheelImage: wheel }

    WheelSprite {
        id: wheel
        anchors.fill: parent
        source: "logo_wheel"
        // The wheel repeats eight times round. Drawn in steps of three degrees, one frame in three shows a new turn.
        symmetry: 8
        steps: 15
        smooth: false
    }

    Sprite {
        anchors.centerIn: parent
        width: parent.width * 1.04
        height: width
        source: "logo"
        smooth: false
    }
}
