import QtQuick
import TeenPatti

// What the table says, and the chips that fly above the seats.
Item {
    readonly property alias wait: wait
    readonly property alias guest: guest
    readonly property alias winner: winner
    readonly property alias toast: toast
    readonly property alias giftToast: giftToast
    readonly property alias wonPot: wonPot
    readonly property alias returned: returned

    anchors.fill: parent

    // The table's code shows and hides the label itself, so its plate lies inside it.
    Label {
        id: wait
        objectName: "waitMessage"
        active: false
        posX: 0; posY: 60
        size: Theme.textLarge
        bold: true

        Panel { z: -1; anchors { fill: parent; margins: -20; leftMargin: -48; rightMargin: -48 } radius: height / 2; face: "well" }
    }
    Pill {
        id: guest
        objectName: "guestMessage"
        active: false
        posX: 0; posY: -96
        maxWidth: 740
        face: "well"
        icon: "icons/clock"
        label.size: 26
        TextLocalization { key: "table_wait_for_next_hand" }
    }
    Pill {
        id: wonPot
        objectName: "wonPot"
        active: false
        posX: 0; posY: 70
        face: "gold"
        icon: "chips/pile_3"
        label.size: Theme.textTitle
        PotPanelPlaceholder { _potValue: wonPot.label }
    }
    Pill { id: returned; objectName: "returnedChips"; active: false; posX: 0; posY: -20; face: "green"; icon: "chips/stack" }
    Banner { id: winner; objectName: "winnerMessage"; face: "gold"; icon: "icons/trophy" }
    Pill { id: toast; objectName: "tableToast"; active: false; posX: 0; posY: -24 }
    Pill { id: giftToast; objectName: "giftToast"; active: false; posX: 0; posY: -96; face: "green"; icon: "gift_box" }
}
