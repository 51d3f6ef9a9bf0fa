import QtQuick
import TeenPatti
import "../../lobby/popups"

ButtonBase {
    id: cell

    objectName: "avatar"
    height: width

    AvtarImageScript { _AvtarImage: portrait.picture; _HightLight: inUse }

    Portrait {
        id: portrait
        anchors.centerIn: parent
        width: cell.width - 2 * Theme.gap
        face: inUse.active || cell.hovered ? "gold" : "plum"
        picture.anchors.margins: 8
        scale: cell.pressed ? 0.96 : 1
    }
    Panel {
        id: inUse
        objectName: "inUse"
        active: false
        anchors { right: portrait.right; bottom: portrait.bottom }
        width: 64
        height: 64
        radius: width / 2
        face: "green"
        edge: Theme.gold

        Sprite { anchors.centerIn: parent; width: 38; height: 38; source: "icons/check"; color: Theme.ivory }
    }
}
