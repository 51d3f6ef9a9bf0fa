import QtQuick
import TeenPatti

NoticeFrame {
    id: view

    readonly property alias script: script

    objectName: "updatePopup"
    titleKey: "lobby_update_title"
    okKey: "lobby_update_now"
    picture: "app_icon"
    messageKey: "lobby_update"

    UpdatepopupScript { id: script; _OkButton: view.okButton; _Message: view.message }
}
