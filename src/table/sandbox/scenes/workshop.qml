import QtQuick
import TeenPatti
import "../../seats"

SceneObject {
    objectName: "workshop"
    anchors.fill: parent

    component Hammer: Sprite { active: false; width: 150; height: 150; source: "hammer" }

    WorkshopSceneScript {
        _SourceHammer: thrown; _FirstStop: stop; _TargetHammer: landed
        _CardAnimator: seat.hand.animator; _Player: seat.controller
    }
    PlayerManager { _Players: [seat.controller] }
    NetworkedTest {}

    Backdrop {}
    SceneObject { id: stop; posX: 0; posY: 300 }
    RivalSeat {
        id: seat
        number: 1
        deck: stop
        at: Qt.point(-150, -100); handAt: Qt.point(100, -100); chipAt: Qt.point(0, 100); chip: "red"
        hand { active: true; card1.active: true; card2.active: true; card3.active: true }
    }
    Hammer { id: thrown; posX: -600; posY: 0 }
    Hammer { id: landed; posX: 600; posY: 0 }
}
