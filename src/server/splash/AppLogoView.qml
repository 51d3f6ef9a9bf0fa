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
        // Eight times round, and one step in three degrees: a third of the frames show a new turn.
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
