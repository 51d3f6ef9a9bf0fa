import QtQuick
import TeenPatti

// The pot: a heap of chips on a plate with the amount.
SceneObject {
    id: pot

    readonly property alias panel: panel
    readonly property alias label: amount
    readonly property point home: Qt.point(0, 70)

    // Carries the pot off towards a seat.
    component WinnerClip: Clip {
        id: clip
        required property point to
        duration: 1
        Track { target: pot; property: "posX"; keys: [[0, pot.home.x], [0.8, clip.to.x]] }
        Track { target: pot; property: "posY"; keys: [[0, pot.home.y], [0.8, clip.to.y]] }
        Track { target: heap; property: "color"; keys: [[0.8, "white"], [1, "#00ffffff"]] }
        Track { target: plate; property: "color"; keys: [[0.8, "white"], [1, "#00ffffff"]] }
        Track { target: amount; property: "color"; keys: [[0.8, Theme.goldLight], [1, Qt.alpha(Theme.goldLight, 0)]] }
        ClipEvent { at: 1; onReached: Handler.call(panel, "WinnerAnimEnd") }
    }

    posX: home.x
    posY: home.y
    width: 340
    height: 84

    PotPanel { id: panel; _ChipsIconImage: heap; _ChipsPotImage: plate; _ChipsText: amount }
    // Either of the first two clips may cut the other short, so both set everything that either moves.
    ClipAnimator {
        Clip {
            name: "ShowPot State"
            duration: 0.3
            Track { target: plate; property: "scale"; keys: [[0, 0.6], [0.3, 1]]; easing: Easing.OutBack }
            Track { target: heap; property: "scale"; keys: [[0, 1]] }
        }
        Clip {
            name: "ChipBounce State"
            duration: 0.36
            Track { target: plate; property: "scale"; keys: [[0, 1], [0.12, 1.06], [0.36, 1]] }
            Track { target: heap; property: "scale"; keys: [[0, 1], [0.12, 1.25], [0.26, 0.95], [0.36, 1]] }
        }
        WinnerClip { name: "Winner State0"; to: Qt.point(-160, -230) }
        WinnerClip { name: "Winner State1"; to: Qt.point(-700, -150) }
        WinnerClip { name: "Winner State2"; to: Qt.point(-790, 200) }
        WinnerClip { name: "Winner State3"; to: Qt.point(-310, 430) }
        WinnerClip { name: "Winner State4"; to: Qt.point(310, 430) }
    }

    Panel {
        id: plate
        anchors.fill: parent
        face: "well"
        radius: height / 2
        edge: Theme.gold

        Sprite { id: heap; x: 4; y: -26; width: 108; height: 103; source: "chips/pile_3" }
        Label {
            id: amount
            objectName: "potAmount"
            anchors { fill: parent; leftMargin: 112; rightMargin: Theme.gap }
            text: "0"
            size: Theme.textTitle
            bold: true
            color: Theme.goldLight
        }
    }
}
