import QtQuick
import TeenPatti

Layer {
    objectName: "signIn"
    anchors.fill: parent

    SignInDialog {
        _FirstName: firstName
        _LastName: lastName
        _Email: email
        _Continue: proceed
        _Cancel: frame.closeButton
    }

    Scrim {}

    PopupFrame {
        id: frame
        height: 720

        TextLocalization { key: "social_title" }

        Column {
            parent: frame.body
            width: parent.width
            spacing: Theme.gap + 4

            Label {
                width: parent.width
                height: 130
                wrap: true
                color: Theme.muted
                TextLocalization { key: "social_note" }
            }

            Row {
                spacing: Theme.gap

                InputField {
                    id: firstName
                    objectName: "firstName"
                    width: (frame.body.width - Theme.gap) / 2
                    maxLength: 20
                    TextLocalization { key: "social_first_name" }
                }

                InputField {
                    id: lastName
                    objectName: "lastName"
                    width: firstName.width
                    maxLength: 20
                    TextLocalization { key: "social_last_name" }
                }
            }

            InputField {
                id: email
                objectName: "email"
                width: parent.width
                inputHints: Qt.ImhEmailCharactersOnly
                TextLocalization { key: "social_email" }
            }

            Button {
                id: proceed
                objectName: "continue"
                width: parent.width
                height: 112
                face: "blue"
                TextLocalization { key: "social_continue" }
            }
        }
    }
}
