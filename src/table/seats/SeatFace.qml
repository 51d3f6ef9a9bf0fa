import QtQuick
import TeenPatti

// A portrait inside the turn timer, over a plate with the name and the chips.
SceneObject {
    id: face

    readonly property alias frame: frame
    readonly property alias picture: picture
    readonly property alias timer: timer
    readonly property alias dealerBadge: dealerBadge
    readonly property alias invited: invited
    readonly property alias plate: plate
    readonly property alias lettering: lettering
    readonly property alias nameLabel: nameLabel
    readonly property alias scoreLabel: scoreLabel

    height: width

    Sprite {
        active: timer.active
        anchors { fill: parent; margins: -90 }
        source: "effects/glow"
    }
    Panel {
        active: timer.active
        anchors { fill: timer; margins: -3 }
        radius: width / 2
        edgeWidth: 0
    }
    Sprite {
        id: timer
        objectName: "timer"
        active: false
        anchors { fill: parent; margins: -17 }
        source: "effects/timer_ring"
        fillMode: Sprite.Radial
    }
    Panel {
        id: frame
        anchors.fill: parent
        radius: width / 2
        face: "gold"
        edge: Theme.goldDark
        edgeWidth: 1
    }
    Sprite {
        id: picture
        objectName: "picture"
        anchors { fill: parent; margins: 5 }
        source: "portrait"
        round: true
    }
    Sprite {
        id: dealerBadge
        objectName: "dealer"
        active: false
        x: -26; y: -10
        width: 54; height: 54
        source: "dealer_badge"
    }

    Panel {
        id: plate
        posX: 0; posY: -face.height / 2 - 28
        width: 230; height: 76
        radius: 20
        edge: timer.active ? timer.color : Theme.goldFaint

        // Its colour tints both lines, each of which has an ink of its own.
        Graphic {
            id: lettering
            anchors { fill: parent; leftMargin: 12; rightMargin: 12 }

            function tinted(ink) {
                return Qt.rgba(ink.r * color.r, ink.g * color.g, ink.b * color.b, color.a)
            }

            Label {
                id: nameLabel
                objectName: "name"
                y: 4; width: parent.width; height: 34
                size: 26
                color: lettering.tinted(Theme.ivory)
            }
            Label {
                id: scoreLabel
                objectName: "chips"
                y: 36; width: parent.width; height: 34
                size: 28
                bold: true
                color: lettering.tinted(Theme.gold)
            }
        }
    }
    Label {
        id: invited
        objectName: "invited"
        active: false
        anchors { horizontalCenter: parent.horizontalCenter; bottom: plate.top; bottomMargin: 2 }
        width: 140; height: 34
        size: Theme.textSmall

        TextLocalization { key: "seat_invited" }
        Panel { z: -1; anchors.fill: parent; radius: height / 2; face: "blue"; edgeWidth: 2 }
    }
}
