import QtQuick
import TeenPatti
import "../../table/seats"
import "../../table/widgets"

// The seats and the pot, without the screen or the game that drive them.
SceneObject {
    anchors.fill: parent

    Backdrop {}
    Sprite { posX: 0; posY: 40; width: 1600; height: 760; source: "table" }
    Rectangle { y: 930; width: 1920; height: 150; color: Theme.well }
    PotPanelView { objectName: "pot"; active: false }
    Seats { onSeatTapped: seat => tapped.text = seat.objectName }
    Label { id: tapped; objectName: "tapped"; posX: 0; posY: -465 }

    Panel {
        id: spareStake
        objectName: "spareStake"
        posY: -700
        ChalView {
            id: chalView
            _textChalMode: tapped; _textChalAmount: tapped; _chalBottomPanel: spareStake; _chalChipIconImage: spareStake
            _startPosition: Qt.point(-300, -700); _targetPosition: Qt.point(300, -700)
        }
        ClipAnimator {
            Clip {
                name: "ChalViewHide State"
                duration: 0.3
                Track { target: spareStake; property: "color"; keys: [[0, "white"], [0.3, "transparent"]] }
                ClipEvent { at: 0.3; onReached: Handler.call(chalView, "chalViewHideAnimFinished") }
            }
        }
    }

    // The compact rules, and a stand whose hammer lifts it over the table while it flies.
    SceneObject {
        objectName: "spareRules"
        posY: 470
        TableInfoView { _bootAmountText: boot; _blindLimitText: blinds; _chaalLimitText: chaal; _potLimitText: potLimit }
        Row {
            Label { id: boot; objectName: "boot"; width: 200 }
            Label { id: blinds; objectName: "blinds"; width: 200 }
            Label { id: chaal; objectName: "chaal"; width: 200 }
            Label { id: potLimit; objectName: "potLimit"; width: 200 }
        }
    }
    SceneObject {
        objectName: "hammerStand"
        SceneObject { objectName: "spareHammer"; HammerIndex {} }
    }
    SceneObject { objectName: "overTheStand" }
}
