import QtQuick
import TeenPatti

// The near end of a table, laid for a game, along the bottom of the screen.
Item {
    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
    height: 240
    clip: true

    // The table is 2200 wide and 760 high, centred, and shows its top 200: only that much is drawn.
    Sprite {
        y: 40
        width: parent.width
        height: parent.height - y
        source: "table"
        stretch: true
        part: Qt.rect((2200 - width) / 2 / 2200, 0, width / 2200, height / 760)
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
