import QtQuick
import TeenPatti

RewardFrame {
    id: view

    readonly property alias script: script

    objectName: "giftPopup"
    titleKey: "lobby_gift_title"
    picture: "gift_box"

    GiftPopupScript { id: script; _OkButton: view.okButton; _Message: view.message }
}
