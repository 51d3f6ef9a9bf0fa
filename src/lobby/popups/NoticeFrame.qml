import QtQuick
import TeenPatti

// A title, a picture beside a message, and one button. The keys are those of the string table.
PopupFrame {
    id: frame

    property string titleKey
    // Empty where code fills the message.
    property string messageKey
    property string okKey: "common_ok"
    property string picture: "icons/info"
    readonly property alias message: message
    readonly property alias okButton: ok

    active: false
    closable: false
    implicitWidth: 1080
    implicitHeight: Math.max(560, message.implicitHeight + 340)

    TextLocalization { key: frame.titleKey }
    Sprite {
        id: art
        readonly property bool isIcon: frame.picture.startsWith("icons/")
        anchors { left: frame.body.left; leftMargin: Theme.gap; verticalCenter: message.verticalCenter }
        width: isIcon ? 128 : 220
        height: width
        source: frame.picture
        color: isIcon ? Theme.gold : "white"
    }
    Label {
        id: message
        objectName: "message"
        anchors { top: frame.body.top; bottom: ok.top; left: art.right; right: frame.body.right }
        anchors { bottomMargin: Theme.gap; leftMargin: Theme.margin }
        align: Text.AlignLeft
        size: Theme.textLarge
        wrap: true
        maxLines: 10
        TextLocalization { key: frame.messageKey }
    }
    Button {
        id: ok
        objectName: "ok"
        anchors { bottom: frame.body.bottom; horizontalCenter: parent.horizontalCenter }
        width: 360
        face: "gold"
        TextLocalization { key: frame.okKey }
    }
}
