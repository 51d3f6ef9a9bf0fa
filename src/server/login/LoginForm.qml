import QtQuick
import TeenPatti

Layer {
    id: form

    readonly property alias userName: userName
    readonly property alias password: password
    readonly property alias validation: validation
    readonly property alias submit: submit

    objectName: "loginForm"
    anchors.fill: parent
    active: false

    LoginPanel {
        _Username: userName
        _Password: password
        _ValidationMsg: validation
    }

    Scrim {}

    PopupFrame {
        id: frame
        posY: 30
        width: 860
        height: 840

        TextLocalization { key: "login_title" }

        Connections {
            target: frame.closeButton
            function onClicked() { form.active = false }
        }

        Label {
            posX: 0
            posY: 256
            width: 780
            color: Theme.muted
            TextLocalization { key: "login_new_player" }
        }

        // The script places the validation text from the middle of this.
        SceneObject {
            posX: 0
            posY: 24

            FieldCaption { posY: 152; TextLocalization { key: "login_user_name" } }
            InputField { id: userName; objectName: "userName"; posX: 0; posY: 76; width: 700 }

            FieldCaption { posY: -58; TextLocalization { key: "login_password" } }
            InputField { id: password; objectName: "password"; posX: 0; posY: -134; width: 700; secret: true }

            Label {
                id: validation
                objectName: "validation"
                width: 734
                height: 56
                align: Text.AlignLeft
                color: Theme.alert
            }
        }

        Button {
            id: submit
            objectName: "submit"
            posX: 0
            posY: -310
            width: 700
            height: 112
            face: "gold"
            TextLocalization { key: "login_submit" }
        }
    }

    component FieldCaption: Label {
        posX: 0
        width: 684
        align: Text.AlignLeft
        color: Theme.gold
        bold: true
    }
}
