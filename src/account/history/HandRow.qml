import QtQuick
import TeenPatti
import "../../lobby/popups"

Panel {
    objectName: "line"
    active: false
    width: 1560
    height: 100
    face: "plum"
    edgeWidth: 0

    HandItemView {
        _dealer: dealer; _profileImage: portrait.picture; _name: name; _card: [cards.first, cards.second, cards.third]
        _cardStatus: status; _amount: amount; _tableNo: gameId; _gameType: mode
    }

    Portrait { id: portrait; x: 16; y: 8; width: 84 }
    Sprite { id: dealer; x: 76; y: 56; width: 40; height: 40; source: "dealer_badge" }
    Label { id: name; objectName: "name"; x: 124; width: 340; height: parent.height; align: Text.AlignLeft; bold: true }
    HistoryCards { id: cards; x: 484 }
    Label { id: status; objectName: "status"; x: 716; width: 240; height: parent.height }
    // The amount's dark green and red need a light ground.
    Panel {
        x: 976
        y: 20
        width: 240
        height: 60
        radius: height / 2
        topColor: Theme.ivory
        bottomColor: Theme.ivory
        edgeWidth: 0

        Label { id: amount; objectName: "amount"; anchors { fill: parent; leftMargin: 12; rightMargin: 12 } bold: true }
    }
    Label { id: mode; x: 1236; y: 14; width: 300; height: 36; align: Text.AlignRight; size: Theme.textSmall }
    Label { id: gameId; objectName: "gameId"; x: 1236; y: 50; width: 300; height: 36; align: Text.AlignRight; size: Theme.textSmall; color: Theme.muted }
}
