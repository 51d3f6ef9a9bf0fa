import QtQuick
import TeenPatti
import "../lists"

SceneObject {
    id: page

    component Cell: Label {
        property int column
        x: column * width
        width: parent.width / 5
        height: parent.height
    }

    objectName: "pastGames"

    UserHistoryView { _container: rows; _RowTemplate: row; _emptyText: empty }

    Component {
        id: row

        Panel {
            objectName: "game"
            width: page.width
            height: 100
            face: "plum"
            edgeWidth: 0

            Cell { objectName: "GameId"; column: 0; color: Theme.muted }
            HistoryCards { x: parent.width * 0.3 - width / 2 }
            Cell { objectName: "PotValue"; column: 2 }
            Cell { objectName: "TotalBet"; column: 3 }
            Cell { objectName: "TotalWin"; column: 4; bold: true; color: Theme.gold }
        }
    }
    Item {
        id: headings
        visible: !empty.active
        width: parent.width
        height: 60

        Repeater {
            model: ["history_game", "history_cards", "history_pot", "history_bet", "history_won"]

            Cell { column: index; bold: true; color: Theme.gold; TextLocalization { key: modelData } }
        }
    }
    ScrollView {
        anchors { fill: parent; topMargin: headings.height }

        Stack { id: rows; objectName: "games"; spacing: 6 }
    }
    Placeholder { id: empty; anchors.fill: parent; key: "no_record" }
}
