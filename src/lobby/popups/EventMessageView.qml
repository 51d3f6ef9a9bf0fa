import QtQuick
import TeenPatti

Layer {
    readonly property alias script: script

    anchors.fill: parent
    active: false

    Scrim {}
    NoticeFrame {
        id: view
        objectName: "eventMessagePopup"
        titleKey: "lobby_notice"
        EventMessagePopup { id: script; _OkButton: view.okButton; _Message: view.message }
    }
}
