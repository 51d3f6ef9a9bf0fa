import QtQuick
import TeenPatti
import "../widgets"

// The table with what lies on it: the pot, the side pots that slide out from under it, and the hukum card.
Item {
    readonly property alias pot: pot
    readonly property alias hukum: hukum
    readonly property var slots: [mainSlot, side1, side2, side3, side4, side5, side6]
    readonly property var amounts: [mainShare.label, side1.label, side2.label, side3.label, side4.label, side5.label, side6.label]
    readonly property var slotStops: [0, -275, 275, -440, 440, -605, 605]
    readonly property bool potWon: !mainSlot.active

    anchors.fill: parent

    Sprite { posX: 0; posY: 40; width: 1600; height: 760; source: "table"; smooth: false }
    Label {
        active: !hukum.active
        posX: 0; posY: 236
        text: "TEEN PATTI"
        family: Theme.displayFont
        size: Theme.textTitle
        bold: true
        color: Theme.goldLight
        opacity: 0.28
    }
    Sprite {
        id: hukum
        objectName: "hukum"
        active: false
        posX: 0; posY: 232
        width: 110; height: 154

        Pill {
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom }
            height: 40
            face: "gold"
            label.size: Theme.textSmall
            TextLocalization { key: "table_joker" }
        }
    }

    SidePot { id: side1 }
    SidePot { id: side2 }
    SidePot { id: side3 }
    SidePot { id: side4 }
    SidePot { id: side5 }
    SidePot { id: side6 }

    // Hiding the slot hides the pot, for as long as its copy flies to the winner.
    SceneObject {
        id: mainSlot
        posX: pot.home.x; posY: pot.home.y

        SceneObject {
            posX: -pot.home.x; posY: -pot.home.y

            PotPanelView {
                id: pot
                objectName: "pot"
                active: false

                // Only a hand with side pots tells the main pot from the whole.
                SidePot { id: mainShare; active: text !== ""; posX: 40; posY: 66 }
            }
        }
    }
}
