import QtQuick
import TeenPatti

// Takes the action bar's place while a side show waits for its answer.
FooterPlate {
    id: view

    property string key
    readonly property alias progress: progress

    Label {
        posX: 0; posY: 22
        width: 1100; height: 60
        size: Theme.textLarge
        bold: true
        TextLocalization { key: view.key }
    }
    Sprite {
        id: progress
        posX: 0; posY: -34
        width: 800; height: 22

        Panel { anchors.fill: parent; radius: height / 2; face: "well" }
        Panel {
            width: Math.max(height, parent.width * progress.fill)
            height: parent.height
            radius: height / 2
            face: "gold"
            edgeWidth: 0
        }
    }
}
