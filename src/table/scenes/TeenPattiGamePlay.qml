import QtQuick
import TeenPatti
import "../chat"
import "../popups"
import "../seats"
import "../views"
import "../../account/history"
import "../../lobby/popups"
import "../../server/login"

SceneObject {
    anchors.fill: parent

    SceneObject {
        id: main
        anchors.fill: parent

        TableController {
            id: table

            _versionText: version; _Overlay: busy.script; _ExitGame: popups.menu.quit
            _MuteButton: mute; _MuteButtonRedImage: muted
            _ConnectionLost: connectionLost; _LoaderConnectionLost: connectionLost.spinner

            _FooterView: bar; _GameLimitView: bar.limits
            _BootAmountText: bar.boot; _MaxBlindText: bar.blindLimit; _MaxChaalText: bar.chaalLimit; _MaxPotText: bar.potLimit
            _PackButton: bar.pack; _ImageCheckPack: bar.pack.check
            _ChaalButton: bar.chaal; _ChaalButtonText: bar.chaal.label; _ImageCheckChaal: bar.chaal.check
            _ShowButton: bar.show; _ShowButtonText: bar.show.label; _ImageCheckShow: bar.show.check
            _HammerViewButton: bar.hammer; _HammerCountText: bar.hammerCount
            _ChatButton: conversation; _HukumCard: felt.hukum
            _ChaalAmountView: bar.stepper; _ChaalAmountText: bar.amount; _PlusAmountButton: bar.plus; _MinusAmountButton: bar.minus
            _PlusSprite: "plum"; _MinusSprite: "plum"; _PlusSpriteGrey: "dark"; _MinusSpriteGrey: "dark"

            _PotPanel: felt.pot.panel; _TableChips: felt.pot.label
            _SideChips: felt.slots; _PotValue: felt.amounts; _EndValue: felt.slotStops
            _AnimPotPanel: notices.wonPot; _ReturnChips: notices.returned; _RetrunChipsScore: notices.returned.label

            _RequestMsgPanel: notices.toast; _RequestMsg: notices.toast.label
            _CoinsSuccesfullSend: notices.giftToast; _CoinsMsgSendText: notices.giftToast.label
            _NextGameMessage: notices.wait; _NextGameWaitMessageGuest: notices.guest; _GameType: top.mode
            _WinningMesgPanel: notices.winner; _WinningText: notices.winner.label
            _DealerSelectionPanel: announcement; _DealerSelectionText: announcement.label
            _InfoPopup: info; _MsgText: info.message; _InfoPopupExit: info.ok

            _SideShowFromView: asking; _SideShowFromProgress: asking.progress
            _SideShowToView: asked; _SideShowToProgress: asked.progress; _SideAccept: accept; _SideShowReject: reject
            _RingTemplate: ring

            _OtherProfilePanel: profile; _UserName: profile.name; _UserCoins: profile.coins; _PlayerImage: profile.picture
            _FriendRequest: profile.addBuddy; _SendCoins: profile.sendChips
            _BuddyRequestPanel: request; _BuddyId: request.userId; _BuddyName: request.name; _BuddyImage: request.picture
            _Accept: request.accept; _Reject: request.reject
            _LeaderBoardImage: friends; _content: friends.rows; _FriendRowTemplate: friends.rowTemplate
            _ArrowClick: top.friends; _ArrowClick2: friends.closeButton; _DisableOnLeaderBoard: [top.chat, top.store, conversation]
            _InvitePanel: top.invite; _InviteNumberText: top.inviteCode; _InviteButton: top.share

            _RequestedChipsPopUp: gift; _RequestChipsText: gift.field
            _WithdrawPopup: withdrawal; _Withdraw: popups.menu.withdraw; _InputFieldAmount: withdrawal.field
            _Cancel: withdrawal.cancel; _Ok: withdrawal.confirm
            _AddMoreChipsPanel: topUp; _AddAmount: topUp.field; _ErrorMesage: topUp.hint; _SendAmountButton: topUp.confirm
            _RestrictPlayerPanel: restricted; _RestrictPlayerText: restricted.message; _OnRestrictClick: restricted.ok

            _SelectVariationPanel: variations; _timer: variations.countdown
            _SelectJoker: variations.joker; _SelectAK47: variations.ak47; _SelectMuflis: variations.muflis
            _SelectLowerJoker: variations.lowerJoker; _SelectUpperJoker: variations.upperJoker
            _VariationTypeImage: top.variationBadge; _VariationText: top.variation; _VariationTextAnim: popups.rules.dealersChoice

            _ChatView0: bubbles.views[0]; _ChatView1: bubbles.views[1]; _ChatView2: bubbles.views[2]; _ChatView3: bubbles.views[3]
            _ChatView4: bubbles.views[4]; _ChatView5: bubbles.views[5]; _ChatView6: bubbles.views[6]
            _Chat_Panel: chatPanel; _Chat_Text: chatPanel.field; _SendButton: chatPanel.send
            _ChatScrollReact: chatPanel.history; _ChatContent: chatPanel.lines; _ChatMessage: bubbles.latest
        }
        TeenPattiController {
            _TableController: table; _EventMessagePopup: eventMessage.script
            _PlayerController0: seats.controller0; _PlayerController1: seats.controller1; _PlayerController2: seats.controller2
            _PlayerController3: seats.controller3; _PlayerController4: seats.controller4; _PlayerController5: seats.controller5
            _PlayerController6: seats.controller6
        }
        TeenPattiSceneScript {
            _PopHandlerInstance: popups.script
            _MenuButton: top.menu; _ChatButton: top.chat; _InformationButton: top.rules
            _SettingButton: top.settings; _BuyButton: top.store
        }
        Component {
            id: ring
            Sprite { objectName: "ring"; active: false; width: 190; height: 190; source: "effects/challenge_ring"; color: Qt.alpha(Theme.gold, 0) }
        }

        Backdrop {}
        Felt { id: felt }
        Seats { id: seats; stakesShown: !felt.potWon; onSeatTapped: seat => Handler.call(table, "OnClickGetPlayerID", seat) }
        TopBar { id: top }

        Label { id: version; anchors { bottom: parent.bottom; right: parent.right; margins: Theme.gap } size: Theme.textSmall; color: Theme.muted; opacity: 0.6 }
        IconButton {
            id: mute
            objectName: "mute"
            posX: -892; posY: -330
            width: 88; height: 88
            icon: "icons/sound_on"

            Panel {
                id: muted
                active: false
                anchors.fill: parent
                radius: height / 2
                face: "red"
                Sprite { anchors.centerIn: parent; width: 48; height: 48; source: "icons/sound_off"; color: Theme.ivory }
            }
        }
        IconButton { id: conversation; objectName: "conversation"; posX: 892; posY: -330; width: 88; height: 88; icon: "icons/mail"; onClicked: chatPanel.active = true }

        // Once the pot is won there is no move left to offer.
        Item {
            anchors.fill: parent
            visible: !felt.potWon
            ActionBar { id: bar }
        }
        SideShowBar { id: asking; objectName: "sideShowAsking"; key: "table_side_show_asking" }
        SideShowBar {
            id: asked
            objectName: "sideShowAsked"
            key: "table_side_show_asked"

            Button { id: reject; objectName: "reject"; posX: -762; posY: 0; width: 316; height: 108; face: "red"; TextLocalization { key: "table_reject" } }
            Button { id: accept; objectName: "accept"; posX: 762; posY: 0; width: 316; height: 108; face: "gold"; TextLocalization { key: "table_accept" } }
        }
        Notices { id: notices }
        ChatBubbles { id: bubbles; spots: seats.chatSpots; latest.opacity: chatPanel.active ? 0 : 1 }
    }

    ChatDrawer { id: chatPanel; onSuggestionTapped: suggestion => Handler.call(table, "ChatButtonClick", suggestion) }
    FriendsDrawer { id: friends }
    BuddyRequestView { id: request }
    ProfileDialog {
        id: profile
        sendChips.onClicked: {
            profile.active = false
            gift.active = true
        }
    }
    AmountDialog {
        id: gift
        objectName: "gift"
        titleKey: "table_send_chips"; hintKey: "table_gift_hint"; confirmKey: "table_send"
        picture: "gift_box"
        cancel.onClicked: gift.active = false
        confirm.onClicked: Handler.call(table, "OnButtonRequestChips")
    }
    AmountDialog {
        id: withdrawal
        objectName: "withdrawal"
        titleKey: "table_withdraw"; hintKey: "table_withdraw_hint"; confirmKey: "table_withdraw"
    }
    HistoryView { id: history; onGamesRequested: Handler.call(table, "GetPlayerGameHistory") }
    TablePopups { id: popups; menu.history.onClicked: history.active = true }

    VariationDialog { id: variations }
    Banner { id: announcement; objectName: "announcement"; face: "blue" }
    AmountDialog {
        id: topUp
        objectName: "topUp"
        titleKey: "table_add_chips"; confirmKey: "table_add_chips"; cancelKey: "table_exit_to_lobby"
        picture: "treasure"
        cancel.onClicked: Handler.call(table, "OnLeaveButton")
        confirm.onClicked: Handler.call(table, "OnAddMoreChipsClick")
    }
    NoticeDialog {
        id: restricted
        objectName: "restricted"
        picture: "icons/warning"
        okKey: "table_exit_to_lobby"
        ok.onClicked: Handler.call(table, "OnRestricButtonClick")
    }
    // Lifted, so that a buddy's invitation lies clear of the player's own cards.
    SceneObject { objectName: "BuddyParent"; posX: 0; posY: 590 }
    NoticeDialog { id: info; objectName: "info" }
    EventMessageView { id: eventMessage }
    BusyOverlay { id: busy }
    ConnectionLostView {
        id: connectionLost
        // Its own spinner stands in for the busy one.
        onActiveChanged: if (active) Handler.call(table, "HideProgress")
        // The first leaves the room, but does nothing outside one; the second always loads the lobby, behind the
        // busy overlay so that nothing more is tapped on the table being left.
        leave.onClicked: {
            Handler.call(table, "ShowProgress")
            Handler.call(table, "OnLeaveButton")
            Handler.call(table, "LoadGameMenuScene")
        }
    }
}
