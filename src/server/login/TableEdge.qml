import QtQuick
import TeenPatti

// The near end of a table, laid for a game, along the bottom of the screen.
Item {
    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
    height: 240
    clip: true

    Sprite {
        x: (parent.width - width) / 2
        y: 40
        width: 2200
        height: 760
        source: "table"
        stretch: true
    }

    Sprite { x: 300; y: 30; width: 220; height: 209; source: "chips/pile_4" }
    Sprite { x: 1420; y: 40; width: 210; height: 200; source: "chips/pile_3" }

    Repeater {
        model: [-14, 0, 14]

        Sprite {
            x: parent.width / 2 - width / 2 + modelData * 5
            y: 118 + Math.abs(modelData)
            width: 140
            height: 196
            rotation: modelData
            source: "playcard"
        }
    }
}
