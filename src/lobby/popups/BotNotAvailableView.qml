import QtQuick
import TeenPatti

NoticeFrame {
    id: view

    readonly property alias script: script

    objectName: "noBotPopup"
    titleKey: "lobby_notice"
    picture: "icons/friends"
    messageKey: "lobby_no_bot"

    BotNotAvailablePopupScript { id: script; _OkButton: view.okButton; _Message: view.message }
}
