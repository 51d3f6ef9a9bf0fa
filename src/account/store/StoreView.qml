import QtQuick
import TeenPatti
import "../lists"
import "../video"

PopupFrame {
    id: frame

    readonly property alias script: script

    objectName: "storePopup"
    active: false
    width: 1688
    height: 930

    TextLocalization { key: "store_title" }
    BuyPopup { id: script; _btnClose: frame.closeButton; _text: waiting; _RowTemplate: card; _itemTrans: plans }
    Component { id: card; PlanCard {} }

    ScrollView {
        id: shelf
        anchors { fill: frame.body; bottomMargin: video.height + Theme.gap }

        Stack { id: plans; objectName: "plans"; columns: 3; spacing: Theme.gap }
    }
    Placeholder { id: waiting; anchors.fill: shelf }
    VideoOffer { id: video; anchors { left: shelf.left; right: shelf.right; bottom: frame.body.bottom } }
}
