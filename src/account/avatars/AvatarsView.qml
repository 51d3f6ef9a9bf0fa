import QtQuick
import TeenPatti
import "../lists"

PopupFrame {
    id: frame

    readonly property alias script: script
    // The list measures its rows at 450 units each; they are drawn smaller, so that a dozen avatars show at once.
    readonly property real zoom: 0.55

    objectName: "avatarPopup"
    active: false
    width: 1568
    height: 860

    TextLocalization { key: "avatar_title" }
    AvtarPopupScript { id: script; _btnClose: frame.closeButton; _text: waiting; _loader: spinner; _imageUploadText: status }
    Component { id: cell; AvatarCell { width: Math.round(450 * frame.zoom) } }
    SceneObject { id: measure }

    ScrollView {
        id: gallery
        anchors { fill: frame.body; bottomMargin: upload.height + Theme.gap }

        SceneObject {
            objectName: "avatars"
            width: gallery.width
            height: measure.height * frame.zoom
            container: grid

            AvtarListScript { _CellTemplate: cell; _Content: measure; _columCount: grid.columns }
            Grid { id: grid; columns: 6 }
        }
    }
    Placeholder { id: waiting; anchors.fill: gallery }

    Button {
        id: upload
        objectName: "upload"
        anchors { right: frame.body.right; bottom: frame.body.bottom }
        width: 600
        height: 112
        face: "gold"
        icon: "icons/camera"
        onClicked: Handler.call(script, "pickImage")
        TextLocalization { key: "avatar_upload" }
    }
    Sprite {
        id: spinner
        objectName: "loader"
        active: false
        anchors { right: upload.left; rightMargin: Theme.gap; verticalCenter: upload.verticalCenter }
        width: 72
        height: 72
        source: "spinner"

        ClipAnimator {
            autoplay: "spin"
            Clip { name: "spin"; duration: 1; loop: true; Track { target: spinner; property: "rotation"; keys: [[0, 0], [1, 360]] } }
        }
    }
    Label {
        id: status
        objectName: "status"
        anchors { left: frame.body.left; right: spinner.left; top: upload.top; bottom: upload.bottom; leftMargin: Theme.gap }
        align: Text.AlignLeft
        wrap: true
    }
}
