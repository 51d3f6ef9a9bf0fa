import QtQuick
import TeenPatti

SceneObject {
    readonly property alias first: first
    readonly property alias second: second
    readonly property alias third: third

    objectName: "Cards"
    y: (parent.height - height) / 2
    width: 208
    height: 90

    Sprite { id: first; objectName: "Card1"; width: 64; height: 90 }
    Sprite { id: second; objectName: "Card2"; x: 72; width: 64; height: 90 }
    Sprite { id: third; objectName: "Card3"; x: 144; width: 64; height: 90 }
}
