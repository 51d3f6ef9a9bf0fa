import QtQuick
import TeenPatti

PopupFrame {
    id: view

    readonly property alias script: script

    objectName: "enterCodePopup"
    active: false
    height: 500

    TextLocalization { key: "lobby_enter_code" }
    EnterCodepopupScript { id: script; _CloseButton: view.closeButton; _EnterButton: ok; _EnterCodeText: code; _ErrorMessageText: message }
    InputField {
        id: code
        objectName: "code"
        anchors { top: view.body.top; topMargin: Theme.gap; left: view.body.left; right: view.body.right }
        maxLength: 32
        onSubmitted: ok.Click()
        TextLocalization { key: "lobby_referral_code" }
    }
    Label { id: message; objectName: "message"; anchors { top: code.bottom; bottom: ok.top; left: code.left; right: code.right } color: Theme.alert }
    Button {
        id: ok
        objectName: "ok"
        anchors { bottom: view.body.bottom; horizontalCenter: parent.horizontalCenter }
        width: 360
        face: "gold"
        TextLocalization { key: "lobby_collect" }
    }
}
