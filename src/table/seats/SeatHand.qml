import QtQuick
import TeenPatti

// Three cards in a fan, with their markers and clips.
SceneObject {
    id: hand

    property bool own: false

    readonly property alias card1: first.card
    readonly property alias card2: second.card
    readonly property alias card3: third.card
    readonly property alias animator: animator
    readonly property alias relay: relay
    readonly property alias marker: marker
    readonly property alias seenMarker: seenMarker
    readonly property alias packMarker: packMarker
    readonly property alias seeButton: seeButton

    // The clips move only these three, never a card itself, and each clip sets them all. So any clip may cut another
    // short, and stopping one puts the hand at rest.
    property real turn: 1
    property real spread: 1
    property real zoom: 1

    readonly property real cardHeight: own ? 252 : 119
    // Small cards grow when they are shown, to be read from across the table.
    readonly property real shownZoom: own ? 1 : 1.2

    // A card at the end of an arm that swings from below the hand.
    component Arm: SceneObject {
        required property int side
        readonly property alias card: card
        readonly property real reach: hand.cardHeight * 2.1

        posX: 0; posY: -reach
        rotation: side * 9 * hand.spread

        SceneObject {
            scaleX: hand.turn

            Sprite {
                id: card
                objectName: "card" + (side + 2)
                active: false
                posX: 0; posY: reach
                width: height * 5 / 7; height: hand.cardHeight
                detail: hand.shownZoom
                antialiasing: true
                source: "playcard"
            }
        }
    }
    component TurnOver: Clip {
        id: clip
        required property string event
        duration: 0.55
        Track { target: hand; property: "turn"; keys: [[0, 1], [0.2, 0.02], [0.4, 1]] }
        Track { target: hand; property: "spread"; keys: [[0, 1], [0.2, 0.7], [0.55, 1.05]] }
        Track { target: hand; property: "zoom"; keys: [[0, 1], [0.35, hand.shownZoom * 1.06], [0.55, hand.shownZoom]] }
        ClipEvent { at: 0.2; onReached: Handler.call(relay, clip.event) }
    }
    component Marker: Panel {
        property alias key: translation.key
        property alias ink: caption.color
        posX: 0; posY: -hand.cardHeight * 0.3
        width: 128; height: 38
        radius: height / 2
        edgeWidth: 2

        Label {
            id: caption
            anchors { fill: parent; leftMargin: 8; rightMargin: 8 }
            size: Theme.textSmall
            bold: true
            TextLocalization { id: translation }
        }
    }

    objectName: "hand"
    active: false

    ShowCardNoAnimation { id: relay }
    ClipAnimator {
        id: animator
        rewindOnStop: true

        TurnOver { name: "See State"; event: "ShowCards" }
        TurnOver { name: "See State Joker"; event: "ShowCardsJoker" }
        Clip {
            name: "Seen State"
            duration: 0.7
            Track { target: hand; property: "turn"; keys: [[0, 1]] }
            Track { target: hand; property: "spread"; keys: [[0, 1], [0.25, 1.5], [0.45, 1.5], [0.7, 1]] }
            Track { target: hand; property: "zoom"; keys: [[0, 1], [0.25, 1.15], [0.45, 1.15], [0.7, 1]] }
        }
        Clip {
            name: "Pack State"
            duration: 0.4
            Track { target: hand; property: "turn"; keys: [[0, 1]] }
            Track { target: hand; property: "spread"; keys: [[0, 1], [0.3, 0.25]] }
            Track { target: hand; property: "zoom"; keys: [[0, 1], [0.15, 1.05], [0.4, 0.85]] }
        }
    }

    SceneObject {
        scale: hand.zoom

        Arm { id: first; side: -1 }
        Arm { id: second; side: 0 }
        Arm { id: third; side: 1 }
    }

    SceneObject {
        id: marker
        active: false

        Marker {
            objectName: "blind"
            active: !hand.own && first.card.active && !seenMarker.active && !packMarker.active
            key: "seat_blind"
        }
    }
    Marker { id: seenMarker; objectName: "seen"; active: false; key: "seat_seen"; face: "gold"; ink: Theme.ink }
    Marker { id: packMarker; objectName: "packed"; active: false; key: "seat_packed"; face: "red" }
    Button {
        id: seeButton
        objectName: "see"
        active: false
        posX: 0; posY: -40
        width: 220; height: 88
        radius: height / 2
        face: "green"
        icon: "icons/eye"

        TextLocalization { key: "seat_see" }
    }
}
