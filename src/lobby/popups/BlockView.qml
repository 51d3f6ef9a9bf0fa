import QtQuick
import TeenPatti

NoticeFrame {
    id: view

    readonly property alias script: script

    objectName: "blockPopup"
    titleKey: "lobby_logged_out"
    picture: "icons/warning"

    BlockPopupScript { id: script; _OkButton: view.okButton; _Message: view.message }
}
