import QtQuick
import TeenPatti

NoticeFrame {
    id: view

    readonly property alias script: script

    objectName: "comingSoonPopup"
    titleKey: "lobby_coming_soon_title"
    picture: "crown"
    messageKey: "lobby_coming_soon"

    ComingSoonScript { id: script; _OkButton: view.okButton; _Message: view.message }
}
