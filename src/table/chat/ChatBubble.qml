import QtQuick
import TeenPatti
import "../views"

Pill {
    id: bubble

    property point at
    readonly property alias view: view

    objectName: "bubble"
    active: false
    posX: at.x
    posY: at.y
    maxWidth: 340
    radius: Theme.radius
    topColor: "white"
    bottomColor: Theme.ivory
    label { size: 26; color: Theme.ink; maxLines: 3 }

    ChatView { id: view; _ChatMessage: bubble.label }
}
