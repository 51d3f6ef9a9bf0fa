import QtQuick
import TeenPatti

PopupFrame {
    id: view

    readonly property alias script: script

    objectName: "rangePopup"
    active: false
    width: 1280
    height: 860

    TextLocalization { key: "lobby_range_title" }
    RangePopupScript { id: script; _btnClose: view.closeButton }
    SceneObject {
        id: grid
        anchors { top: view.body.top; left: view.body.left }
        container: cells

        Grid { id: cells; columns: 3; spacing: Theme.gap }
        RangeScript {
            _Content: grid
            _CellTemplate: Component {
                Button {
                    width: 384
                    height: 320
                    icon: "chips/stack"
                    iconSize: 200
                    RangeItemScript {}
                }
            }
        }
    }
}
