import QtQuick
import TeenPatti

NoticeFrame {
    id: view

    readonly property alias script: script

    objectName: "messagePopup"
    titleKey: "lobby_notice"
    picture: "icons/info"

    MessagePopupScript { id: script; _OkButton: view.okButton; _Message: view.message }
}
