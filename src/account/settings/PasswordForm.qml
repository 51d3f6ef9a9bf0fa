import QtQuick
import TeenPatti

PopupFrame {
    id: frame

    objectName: "passwordForm"
    active: false
    height: 660
    closeButton.onClicked: active = false

    TextLocalization { key: "settings_change_password" }
    PasswordChangeView { id: script; _password: password; _confirmPassword: confirmation; _message: message; _submitButton: submit }

    Column {
        anchors.fill: frame.body
        spacing: Theme.gap

        InputField {
            id: password
            objectName: "password"
            width: parent.width
            secret: true
            onSubmitted: confirmation._editor.forceActiveFocus()
            TextLocalization { key: "settings_new_password" }
        }
        InputField {
            id: confirmation
            objectName: "confirmation"
            width: parent.width
            secret: true
            onSubmitted: submit.Click()
            TextLocalization { key: "settings_confirm_password" }
        }
        Label { id: message; objectName: "message"; width: parent.width; height: 100; wrap: true; maxLines: 2; color: Theme.goldLight }
        Button {
            id: submit
            objectName: "submit"
            width: parent.width
            height: 112
            face: "gold"
            onClicked: Handler.call(script, "submit")
            TextLocalization { key: "settings_save_password" }
        }
    }
}
