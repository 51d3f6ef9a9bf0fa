import QtQuick
import TeenPatti

// A popup with a backdrop of its own, for what opens outside the hub.
Layer {
    id: dialog

    default property alias content: body.data
    property string titleKey
    property size size: Qt.size(980, 560)
    property alias closable: frame.closable
    readonly property alias closeButton: frame.closeButton

    anchors.fill: parent
    active: false

    data: [
        Scrim {},
        PopupFrame {
            id: frame
            width: dialog.size.width
            height: dialog.size.height
            closeButton.onClicked: dialog.active = false

            TextLocalization { key: dialog.titleKey }
            SceneObject { id: body; anchors.fill: frame.body }
        }
    ]
}
