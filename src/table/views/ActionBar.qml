import QtQuick
import TeenPatti

// The main move lies under the right thumb, and Pack as far from it as can be.
FooterPlate {
    readonly property alias pack: pack
    readonly property alias show: show
    readonly property alias hammer: hammer
    readonly property alias hammerCount: hammerCount.label
    readonly property alias stepper: stepper
    readonly property alias minus: minus
    readonly property alias amount: amount
    readonly property alias plus: plus
    readonly property alias chaal: chaal
    readonly property alias limits: limits
    readonly property alias boot: boot.value
    readonly property alias blindLimit: blindLimit.value
    readonly property alias chaalLimit: chaalLimit.value
    readonly property alias potLimit: potLimit.value

    objectName: "footer"

    MoveButton {
        id: pack
        objectName: "pack"
        posX: -790; posY: 0
        width: 260
        turnFace: "red"
        TextLocalization { key: "table_pack" }
    }
    MoveButton { id: show; objectName: "show"; posX: -485; posY: 0; width: 300; turnFace: "green" }
    Button {
        id: hammer
        objectName: "hammerButton"
        active: false
        posX: -170; posY: 0
        width: 280; height: 108
        face: "blue"
        icon: "hammer"
        iconSize: 68
        TextLocalization { key: "table_hammer" }

        Pill {
            id: hammerCount
            anchors { right: parent.right; rightMargin: -12; verticalCenter: parent.top }
            height: 40
            face: "gold"
            label.size: Theme.textSmall
        }
    }

    SceneObject {
        id: stepper
        objectName: "stepper"
        active: false
        posX: 330; posY: 0
        width: 500; height: 108
        // There is nothing to show before the player's first turn.
        opacity: amount.text === "0" || limits.active ? 0 : 1

        Panel { anchors.fill: parent; face: "well" }
        Button { id: minus; objectName: "minus"; width: 108; height: 108; icon: "icons/minus" }
        Label {
            id: amount
            objectName: "stake"
            anchors { left: minus.right; right: plus.left; margins: 12 }
            height: parent.height
            size: Theme.textTitle
            bold: true
            color: chaal.face === "gold" ? Theme.goldLight : Theme.muted
        }
        Button { id: plus; objectName: "plus"; anchors.right: parent.right; width: 108; height: 108; icon: "icons/plus" }
    }
    MoveButton { id: chaal; objectName: "chaal"; posX: 762; posY: 0; width: 316; turnFace: "gold" }

    SceneObject {
        id: limits
        objectName: "limits"
        anchors.fill: parent

        Row {
            anchors.centerIn: parent
            Figure { id: boot; key: "table_boot" }
            Figure { id: blindLimit; key: "table_max_blinds" }
            Figure { id: chaalLimit; key: "table_chaal_limit" }
            Figure { id: potLimit; key: "table_pot_limit" }
        }
    }
}
