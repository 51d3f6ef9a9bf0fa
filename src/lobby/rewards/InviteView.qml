import QtQuick
import TeenPatti

PopupFrame {
    id: view

    readonly property alias script: script

    objectName: "invitePopup"
    active: false
    width: 1200
    height: 780

    component Prize: Row {
        property alias picture: art.source
        readonly property alias label: amount

        spacing: 12
        Sprite { id: art; width: 72; height: 72 }
        Label { id: amount; height: 72; size: Theme.textTitle; bold: true; color: Theme.goldLight }
    }
    component Share: Panel {
        property alias key: caption.key

        width: 548
        height: 190
        face: "well"
        Label { y: 20; width: parent.width; height: 48; color: Theme.muted; TextLocalization { id: caption } }
    }

    TextLocalization { key: "lobby_free_coins" }
    InvitePopup {
        id: script
        _CloseButton: view.closeButton
        _FacebookButton: post
        _RefrralClameButton: claim
        _ShareRefferalCodeButton: share
        _OfferCoinText: friendCoins.label
        _OfferHammerText: friendHammers.label
        _InviteCoinText: ownCoins.label
        _ReffralCodeText: code
    }
    Column {
        anchors.fill: view.body
        spacing: 32

        Column {
            spacing: 12

            Label { width: view.body.width; height: 64; size: Theme.textLarge; TextLocalization { key: "lobby_your_code" } }
            Panel {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 600
                height: 160
                face: "green"
                edge: Theme.gold
                Label { id: code; objectName: "referralCode"; anchors { fill: parent; margins: Theme.gap } size: Theme.textHuge; bold: true }
            }
        }
        Row {
            spacing: Theme.gap

            Share {
                key: "lobby_you_get"
                Prize { id: ownCoins; y: 88; anchors.horizontalCenter: parent.horizontalCenter; picture: "coin" }
            }
            Share {
                key: "lobby_friend_gets"
                Row {
                    y: 88
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Theme.margin
                    Prize { id: friendCoins; picture: "coin" }
                    Prize { id: friendHammers; picture: "hammer" }
                }
            }
        }
        Row {
            spacing: Theme.gap

            Button { id: claim; objectName: "enterCode"; width: 392; icon: "icons/key"; TextLocalization { key: "lobby_enter_code" } }
            Button { id: post; objectName: "post"; width: 340; face: "blue"; icon: "icons/friends"; TextLocalization { key: "lobby_post" } }
            Button { id: share; objectName: "share"; width: 340; face: "gold"; icon: "icons/share"; TextLocalization { key: "lobby_share" } }
        }
    }
}
