import QtQuick
import TeenPatti
import "../../server/login"
import "../buddies"
import "../popups"
import "../screen"
import "../tables"
import "../withdrawal"

SceneObject {
    anchors.fill: parent

    ChooseGameSceneScript {
        id: lobby

        onStarted: Handler.call(lobby, "OnClickTable", "Open")
        onUserDataArrived: Handler.call(lobby, "BonusData")

        _ImagePanel: header.pictureButton
        _UserImage: header.picture
        _UserName: header.name
        _UserId: header.userId
        _BankPopup: header.purse
        _ChipsIconImg: header.chip
        _UserCoin: header.coins
        _BuyCoin: header.buyButton
        _UserHamer: header.hammers
        _InboxButton: header.inboxButton
        _SettingButton: header.settingsButton
        _HomeButton: home
        _RateUsButton: rateUs
        _versionText: version
        _winLossView: winLoss.script

        _FacebookLoginButton: header.socialButton
        _FbSignoutSprite: "icons/logout"
        _FbLogoutPopUp: socialQuestion
        _OnYesFacebookLoginButton: socialQuestion.yesButton
        _GuestLogoutButton: header.logoutButton
        _LogoutPopUp: logoutQuestion
        _OnYesGuestLogoutButton: logoutQuestion.yesButton
        _ExitTogame: quitQuestion.yesButton

        _PrivateButtonHide: tabs.privateButton
        _MainPanel: mainPanel
        _Scroll: strip
        _OpenTeenPatti: strip.openClassic
        _PrivateTeenPatti: strip.privateClassic
        _DealerVariation: strip.dealersChoice
        _OpenTable: strip.openTable
        _PrivateTableButton: strip.joinByCode
        _PlayVariationButton: strip.variations
        _HidePanel1: strip.covers[0]
        _HidePanel2: strip.covers[1]
        _HidePanel3: strip.covers[2]
        _HidePanel4: strip.covers[3]
        _TypeBackgroundPanel: variationBackdrop
        _VariationPanel: variations
        _VariationArrow: variations.arrow
        _PlatJokerButton: variations.joker
        _PlayMuflis: variations.muflis
        _PlayAK47: variations.ak47
        _PlayHukum: variations.hukum
        _PlayRoyal: variations.royal
        _SelectBootAmount: classicBoots
        _SelectBootAmountVerition: dealersChoiceBoots
        _PleaseWaitBgLayer: waitBackdrop
        _WaitPanel: waitPanel

        _BonusButton: footer.bonusButton
        _BonusTimerText: footer.bonusButton.label
        _GetBonusImg: footer.bonusMarker
        _BonusOverlay: footer.bonusSpinner
        _FreeBounsButton: footer.freeCoinsButton
        _VipBankButton: footer.vipButton

        _ArrowClick: footer.friendsButton
        _ArrowClick2: friends.closeButton
        _LeaderBoardImage: friends.drawer
        _FriendRow: friends.row
        _content: friends.rows
        _DisableOnLeaderBoard: [footer.bonusButton, footer.freeCoinsButton, footer.vipButton, footer.withdrawButton]

        _WithDrawlBtn: footer.withdrawButton
        _Withdraw: footer.withdrawButton
        _WithdrawPopup: withdrawal
        _InputFieldAmount: withdrawal.amount
        _InputFieldPaytmNo: withdrawal.mobile
        _Ok: withdrawal.okButton
        _Cancel: withdrawal.cancelButton
        _TransactionPanel: withdrawal.transactions
        _ActivateTransactionButton: withdrawal.transactionsButton
        _DeactivateTransactionButton: withdrawal.transactionsCloseButton
        _InfoPopup: infoLayer
        _MsgText: info.message
        _InfoPopupExit: info.okButton

        _ChoosePopScripts: hub.script
        _LoginOverlay: busy.script
        _ReConnectPopup: reconnecting.script
    }

    // The lobby moves "mainPanel" between the fourth place here and the last.
    SceneObject {
        anchors.fill: parent

        Backdrop {}
        LobbyHeader {
            id: header
            socialButton.onClicked: {
                socialQuestion.links = socialButton.iconSprite.source === socialButton.icon
                socialQuestion.active = true
            }
            logoutButton.onClicked: logoutQuestion.active = true
            quitButton.onClicked: quitQuestion.active = true
        }
        LobbyFooter { id: footer; anchors.bottom: parent.bottom }
        SceneObject {
            id: mainPanel
            anchors.fill: parent

            TableStrip {
                id: strip
                posX: 0
                posY: -64
                openClassic.onClicked: classicBoots.active = true
                privateClassic.onClicked: Handler.call(lobby, "OnClickPrivateTeenPatti")
                dealersChoice.onClicked: {
                    if (privateTab) Handler.call(lobby, "veriationClick")
                    else dealersChoiceBoots.active = true
                }
            }
            VariationPanelView {
                id: variations
                anchors { right: parent.right; rightMargin: 66 }
                y: 680
                privateTab: strip.privateTab
                // On the private tab a variation's button only notes its key and closes the panel.
                onVariationChosen: if (privateTab) strip.joinByCode.Click()
            }
        }
        Item {
            x: 66
            y: 162
            width: parent.width - 2 * x
            height: 128

            IconButton { id: home; objectName: "homeButton"; anchors.verticalCenter: parent.verticalCenter; width: 88; height: 88; face: "dark"; icon: "icons/refresh"; iconSize: 42 }
            IconButton { id: rateUs; objectName: "rateButton"; x: 104; anchors.top: home.top; width: 88; height: 88; face: "dark"; icon: "icons/star"; iconSize: 42 }
            Label { id: version; objectName: "version"; x: 216; height: parent.height; size: Theme.textSmall; color: Theme.muted }
            TableTabs {
                id: tabs
                anchors.centerIn: parent
                privateTab: strip.privateTab
                openButton.onClicked: {
                    strip.privateClassic.active = false
                    Handler.call(lobby, "OnClickTable", "Open")
                }
                privateButton.onClicked: {
                    strip.openClassic.active = false
                    Handler.call(lobby, "OnClickTable", "Private")
                }
            }
            WinLossPanel { id: winLoss; anchors.right: parent.right }
        }
        ButtonBase {
            id: variationBackdrop
            anchors.fill: parent
            active: false
            onClicked: strip.variations.Click()
            Rectangle { anchors.fill: parent; color: Theme.scrim }
        }
    }

    SceneObject {
        id: waitBackdrop
        anchors { fill: parent; topMargin: header.height; bottomMargin: footer.height }
        Scrim { opacity: 0.6 }
    }
    WaitPanelView { id: waitPanel; posX: 0; posY: -64 }

    // The lobby shows the classic list after a choice from either, so the other lies exactly over it and closes both.
    Scrim { visible: classicBoots.active || dealersChoiceBoots.active }
    BootListView {
        id: classicBoots
        objectName: "classicBoots"
        titleKey: "lobby_classic"
        face: "green"
        closeButton.onClicked: active = false
        BootAmountView { _container: classicBoots.rows; _RowTemplate: classicBoots.row }
    }
    BootListView {
        id: dealersChoiceBoots
        objectName: "dealersChoiceBoots"
        titleKey: "lobby_dealers_choice"
        face: "blue"
        closeButton.onClicked: active = classicBoots.active = false
        BootAmountVaritionView { _container: dealersChoiceBoots.rows; _RowTemplate: dealersChoiceBoots.row }
    }

    FriendsPanel { id: friends }
    WithdrawView { id: withdrawal; statementButton.onClicked: Handler.call(lobby, "getStatement") }
    QuestionView { id: logoutQuestion; objectName: "logoutQuestion"; titleKey: "lobby_logout_title"; messageKey: "lobby_logout" }
    QuestionView { id: quitQuestion; objectName: "quitQuestion"; titleKey: "lobby_quit_title"; messageKey: "lobby_quit" }
    QuestionView {
        id: socialQuestion

        property bool links

        objectName: "socialQuestion"
        titleKey: links ? "lobby_link_title" : "lobby_logout_title"
        messageKey: links ? "lobby_link" : "lobby_logout"
    }
    Layer {
        id: infoLayer
        anchors.fill: parent
        active: false

        Scrim {}
        NoticeFrame { id: info; objectName: "infoPopup"; active: true; titleKey: "lobby_notice" }
    }

    LobbyHub {
        id: hub
        onStatementRequested: Handler.call(lobby, "getStatement")
        onStoreRequested: Handler.call(lobby, "ShowBuyCoin")
    }
    SceneObject { objectName: "BuddyParent"; anchors.fill: parent }
    BusyOverlay { id: busy }
    ReconnectView { id: reconnecting }
}
