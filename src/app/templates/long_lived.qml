import QtQuick
import TeenPatti
import "../../foundation/sound"
import "../../lobby/buddies"

// The objects that outlive every scene, in the order in which they start.
SceneObject {
    SceneObject { LogManager {} }
    SceneObject { PhotonManager {} }
    SceneObject { GameController { _BuddyInvitePopup: Component { BuddyInviteView {} } } }
    SceneObject { LoadImage {} }
    SceneObject { SoundController {} }
    Sounds {}
    SceneObject { IAPManager {} }
    SceneObject { OSNotificationManager {} }
}
