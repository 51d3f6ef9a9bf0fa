import QtQuick
import TeenPatti

// The seven seats round the table, clockwise from the player's own, and the stakes that they have thrown in.
SceneObject {
    id: seats

    readonly property PlayerController controller0: seat0.controller
    readonly property PlayerController controller1: seat1.controller
    readonly property PlayerController controller2: seat2.controller
    readonly property PlayerController controller3: seat3.controller
    readonly property PlayerController controller4: seat4.controller
    readonly property PlayerController controller5: seat5.controller
    readonly property PlayerController controller6: seat6.controller
    // Where each seat has room for a chat bubble of up to 300 by 90 units.
    readonly property var chatSpots: [Qt.point(-445, -325), Qt.point(-770, -10), Qt.point(-780, 345), Qt.point(-60, 485),
                                      Qt.point(60, 385), Qt.point(780, 345), Qt.point(770, -10)]

    property bool stakesShown: true

    // Somebody else's seat was tapped.
    signal seatTapped(SceneObject seat)

    component Rival: RivalSeat {
        deck: dealPoint
        onTapped: seats.seatTapped(this)
    }

    anchors.fill: parent

    // Over the seats, so that a stake does not fly under the cards.
    SceneObject { objectName: "CoinPanel"; anchors.fill: parent; z: 1; opacity: seats.stakesShown ? 1 : 0 }
    SceneObject { id: dealPoint; posX: 0; posY: 230 }

    Rival { id: seat1; number: 1; at: Qt.point(-740, -160); handAt: Qt.point(-490, -112); chipAt: Qt.point(-84, -12); chip: "blue" }
    Rival { id: seat2; number: 2; at: Qt.point(-820, 200); handAt: Qt.point(-570, 185); chipAt: Qt.point(-112, -26); chip: "green" }
    Rival { id: seat3; number: 3; at: Qt.point(-315, 435); handAt: Qt.point(-315, 222); chipAt: Qt.point(-30, -10); chip: "black" }
    Rival { id: seat4; number: 4; at: Qt.point(315, 435); handAt: Qt.point(315, 222); chipAt: Qt.point(30, -10); chip: "blue" }
    Rival { id: seat5; number: 5; at: Qt.point(820, 200); handAt: Qt.point(570, 185); chipAt: Qt.point(112, -26); chip: "black" }
    Rival { id: seat6; number: 6; at: Qt.point(740, -160); handAt: Qt.point(490, -112); chipAt: Qt.point(84, -12); chip: "green" }
    OwnSeat {
        id: seat0
        number: 0
        at: Qt.point(-175, -238)
        deck: dealPoint
        handAt: Qt.point(145, -238); stakeAt: Qt.point(-175, -105); chipAt: Qt.point(0, -30); chip: "red"
    }
}
