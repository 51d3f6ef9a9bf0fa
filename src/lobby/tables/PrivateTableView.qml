import QtQuick
import TeenPatti

PopupFrame {
    id: view

    readonly property alias script: script

    objectName: "privateTablePopup"
    active: false
    width: 1320
    height: 840

    component Heading: Label {
        x: 32
        y: 16
        width: 500
        height: 60
        align: Text.AlignLeft
        size: Theme.textLarge
        bold: true
    }

    TextLocalization { key: "lobby_private_table" }
    PrivateTablePopupScript {
        id: script
        _btnClose: view.closeButton
        _EnterCodeText: code
        _EnterButton: join
        _CreateButton: create
        _MessageText: message
        _Text_BootAmount: boot
        _SelectionSlider: slider
        _SliderHandle: slider.handle
        _ScalBarParent: scale
        _MeasurementTape: Component {
            SceneObject {
                width: 100
                height: 56
                Label { y: 18; width: parent.width; height: 38; size: Theme.textSmall; color: Theme.muted }
                Rectangle { x: 49; width: 2; height: 14; color: Theme.gold }
            }
        }
    }

    Panel {
        id: creating
        anchors { top: view.body.top; left: view.body.left; right: view.body.right }
        height: 370
        face: "well"

        Heading { TextLocalization { key: "lobby_new_table" } }
        Slider { id: slider; objectName: "bootSlider"; x: 32; y: 80; width: parent.width - 64; onReleased: Handler.call(script, "SliderButtonUp") }
        SceneObject { id: scale; objectName: "scale"; y: 166; width: parent.width; height: 56 }
        Row {
            anchors { left: slider.left; verticalCenter: create.verticalCenter }
            spacing: 16

            Label { height: 72; size: Theme.textLarge; color: Theme.muted; TextLocalization { key: "lobby_boot" } }
            Sprite { y: 8; width: 56; height: 56; source: "chips/red" }
            Label { id: boot; objectName: "boot"; height: 72; size: Theme.textHuge; bold: true; color: Theme.goldLight }
        }
        Button {
            id: create
            objectName: "create"
            anchors { right: parent.right; bottom: parent.bottom; margins: 32 }
            face: "gold"
            TextLocalization { key: "lobby_create" }
        }
    }
    Panel {
        anchors { top: creating.bottom; topMargin: Theme.gap; bottom: view.body.bottom; left: creating.left; right: creating.right }
        face: "well"

        Heading { TextLocalization { key: "lobby_have_code" } }
        InputField {
            id: code
            objectName: "code"
            anchors { left: parent.left; right: join.left; margins: 32 }
            y: 88
            maxLength: 24
            onSubmitted: join.Click()
            TextLocalization { key: "lobby_table_code" }
        }
        Button { id: join; objectName: "join"; anchors { right: parent.right; rightMargin: 32; top: code.top } face: "green"; TextLocalization { key: "lobby_join" } }
        Label { id: message; objectName: "message"; anchors { top: code.bottom; bottom: parent.bottom; left: code.left; right: join.right } align: Text.AlignLeft; color: Theme.alert }
    }
}
