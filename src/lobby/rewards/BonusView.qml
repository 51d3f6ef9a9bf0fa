import QtQuick
import TeenPatti
import "../popups"

NoticeFrame {
    id: view

    readonly property alias script: script

    objectName: "bonusPopup"
    titleKey: "lobby_bonus_title"
    okKey: "lobby_collect"
    picture: "treasure"

    BonusPopupScript { id: script; _OkButton: view.okButton; _Message: view.message }
}
