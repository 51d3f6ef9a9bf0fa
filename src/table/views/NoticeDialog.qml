import QtQuick
import TeenPatti
import "../../lobby/popups"

Layer {
    property alias okKey: frame.okKey
    property alias picture: frame.picture
    readonly property alias message: frame.message
    readonly property alias ok: frame.okButton

    anchors.fill: parent
    active: false

    Scrim {}
    NoticeFrame { id: frame; active: true; titleKey: "lobby_notice" }
}
