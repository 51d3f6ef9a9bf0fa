import QtQuick
import TeenPatti
import "../../foundation/sound"

// The objects that outlive every scene, in the order in which they start.
SceneObject {
    SceneObject { LogManager {} }
    SceneObject { PhotonManager {} }
    SceneObject { GameController {} }
    SceneObject { LoadImage {} }
    SceneObject { SoundController {} }
    Sounds {}
}
