import QtQuick
import TeenPatti
import "../popups"

NoticeFrame {
    id: view

    readonly property alias script: script

    objectName: "giftPopup"
    titleKey: "lobby_gift_title"
    okKey: "lobby_collect"
    picture: "gift_box"

    GiftPopupScript { id: script; _OkButton: view.okButton; _Message: view.message }
}
