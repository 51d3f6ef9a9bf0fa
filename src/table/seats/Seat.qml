import QtQuick
import TeenPatti

// Everything that a seat shows, round its portrait. The points are on the canvas.
SceneObject {
    id: seat

    required property int number
    required property SceneObject deck
    required property point at
    required property point handAt
    property point stakeAt: Qt.point(handAt.x, handAt.y - 100)
    // Where its stakes come to rest in the pot, and their colour.
    required property point chipAt
    required property string chip
    property bool own: false

    readonly property alias face: face
    readonly property alias hand: hand
    readonly property alias cheer: cheer
    readonly property alias wheel: wheel
    readonly property alias stake: stake
    readonly property alias stakeChip: stakeChip
    readonly property alias chipSpot: chipSpot
    readonly property alias showMarker: showMarker
    readonly property alias hammer: hammer

    objectName: "PlayerController" + number
    posX: at.x
    posY: at.y
    // What flies from this seat passes over the others.
    z: showMarker.active || hammer.active ? 1 : 0

    DisabledState {
        _BackgroundImage: face.frame; _UserImage: face.picture; _DealerImage: face.dealerBadge
        _NamePlaceImage: face.plate; _NameScoreImage: face.lettering
        _Card1: hand.card1; _Card2: hand.card2; _Card3: hand.card3
    }
    Component {
        id: stakeChip
        StakeChip { source: "chips/" + seat.chip }
    }

    Sprite {
        id: rays
        active: false
        posX: 0; posY: 0
        width: 380; height: 380
        source: "effects/rays"
        WinnerWheal { id: wheel }
    }
    SeatFace {
        id: face
        posX: 0; posY: 0
        width: seat.own ? 160 : 140
    }
    SeatHand {
        id: hand
        posX: seat.handAt.x - seat.at.x; posY: seat.handAt.y - seat.at.y
        own: seat.own
    }
    StakeBubble {
        id: stake
        posX: seat.stakeAt.x - seat.at.x; posY: seat.stakeAt.y - seat.at.y
        chip: "chips/" + seat.chip
    }
    SceneObject { id: chipSpot; posX: seat.chipAt.x - seat.at.x; posY: seat.chipAt.y - seat.at.y }
    SeatCheer { id: cheer; anchors.fill: face }

    Panel {
        id: showMarker
        objectName: "showMarker"
        active: false
        posX: 0; posY: 0
        width: 96; height: 96
        radius: 48
        face: "gold"
        edge: Theme.ivory
        Sprite { anchors.centerIn: parent; width: 60; height: 60; source: "icons/eye"; color: Theme.ink }
    }
    SceneObject {
        id: hammer
        objectName: "hammer"
        active: false
        posX: face.width / 2; posY: 30

        ClipAnimator {
            autoplay: "strike"
            Clip {
                name: "strike"
                duration: 1.6
                Track { target: mallet; property: "rotation"; keys: [[0, 10], [0.16, -85], [0.45, 0], [0.6, -85], [0.9, 0]] }
                Track { target: mallet; property: "scale"; keys: [[1.2, 1], [1.6, 0.5]] }
            }
        }
        Sprite { id: mallet; anchors.centerIn: parent; width: 150; height: 150; source: "hammer" }
    }
}
