import QtQuick
import TeenPatti
import "../splash"

SceneObject {
    SplashSceneScript {
        _ProgressImage: bar
    }

    Backdrop {}

    AppLogoView { posX: 0; posY: 100 }

    Panel {
        posX: 0
        posY: -370
        width: 760
        height: 36
        face: "well"

        // Holds the fill amount, empty until the bar starts; the plate below draws it with round ends.
        Sprite { id: bar; objectName: "bar"; fill: 0 }

        Panel {
            x: 6
            y: 6
            width: (parent.width - 12) * bar.fill
            height: parent.height - 12
            face: "gold"
            edgeWidth: 0
        }
    }
}
