import QtQuick
import TeenPatti

Bar {
    readonly property alias bonusButton: bonus
    readonly property alias bonusMarker: marker
    readonly property alias bonusSpinner: bonusSpinner
    readonly property alias freeCoinsButton: freeCoins
    readonly property alias friendsButton: friends
    readonly property alias vipButton: vip
    readonly property alias withdrawButton: withdraw

    lineOnTop: true

    Button {
        id: bonus
        objectName: "bonusButton"
        x: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        width: 350
        face: marker.active ? "gold" : "plum"
        icon: "gift_box"
        iconSize: 72

        TextLocalization { key: "lobby_bonus_title" }
        Panel { id: marker; objectName: "bonusReady"; active: false; x: parent.width - 26; y: -10; width: 36; height: 36; radius: 18; face: "red"; edge: Theme.ivory }
        SceneObject {
            active: false
            x: parent.width - 38
            y: -14
            width: 48
            height: 48

            BonusOverlay { id: bonusSpinner; _ProgressLoader: loader }
            SceneObject {
                anchors.fill: parent
                ProgressLoader { id: loader; _RotateImage: wheel; _ProgressTextView: caption; _InitialText: "lobby_please_wait" }
                Sprite { id: wheel; anchors.fill: parent; source: "spinner" }
                Label { id: caption; active: false }
            }
        }
    }

    Row {
        anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
        spacing: 16

        Button { id: freeCoins; objectName: "freeCoinsButton"; icon: "coin"; iconSize: 56; textSize: Theme.textBody; width: 280; TextLocalization { key: "lobby_free_coins" } }
        // Keeps the button's place while it is hidden.
        Item {
            width: friends.width
            height: friends.height
            Button { id: friends; objectName: "friendsButton"; icon: "icons/friends"; textSize: Theme.textBody; width: 250; TextLocalization { key: "lobby_friends" } }
        }
        Button { id: vip; objectName: "vipButton"; icon: "crown"; iconSize: 56; textSize: Theme.textBody; width: 200; TextLocalization { key: "lobby_vip" } }
        Button { id: withdraw; objectName: "withdrawButton"; active: false; icon: "icons/wallet"; textSize: Theme.textBody; width: 270; TextLocalization { key: "lobby_withdraw" } }
    }
}
