import QtQuick
import TeenPatti

// The table's history, on two pages.
Layer {
    id: view

    signal gamesRequested

    anchors.fill: parent
    active: false
    onActiveChanged: games.active = false

    Scrim {}
    PopupFrame {
        id: frame
        objectName: "historyPopup"
        width: 1640
        height: 1036
        closeButton.onClicked: view.active = false

        TextLocalization { key: "history_title" }

        Row {
            anchors { top: frame.body.top; left: frame.body.left }
            spacing: 16

            Button {
                objectName: "handsTab"
                width: 400
                face: hands.active ? "gold" : "plum"
                onClicked: games.active = false
                TextLocalization { key: "history_hands" }
            }
            Button {
                objectName: "gamesTab"
                width: 400
                face: games.active ? "gold" : "plum"
                onClicked: {
                    games.active = true
                    view.gamesRequested()
                }
                TextLocalization { key: "history_games" }
            }
        }
        LastHands { id: hands; active: !games.active; anchors { fill: frame.body; topMargin: Theme.touch + 16 } }
        PastGames { id: games; active: false; anchors.fill: hands }
    }
}
