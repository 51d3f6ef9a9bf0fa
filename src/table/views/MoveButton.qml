import QtQuick
import TeenPatti

// A move of the action bar. Outside the player's turn it loses its colour and carries a box that books the move.
Button {
    id: button

    property string turnFace: "plum"
    readonly property alias check: check

    height: 108
    face: box.active ? "dark" : turnFace
    textSize: box.active ? Theme.textLarge : Theme.textTitle
    icon: box.active ? "icons/check" : ""
    iconSize: 56
    // The icon only keeps room for the box.
    iconSprite.opacity: 0

    Panel {
        id: box
        objectName: "box"
        x: button.iconSprite.x
        anchors.verticalCenter: parent.verticalCenter
        width: 48
        height: 48
        radius: 12
        face: "well"
        edge: Theme.gold

        ImageCheck { id: check; _OffSprite: ""; _OnSprite: "icons/check" }
        Sprite { anchors { fill: parent; margins: 4 } color: Theme.green }
    }
}
