import QtQuick
import TeenPatti

// One way into the game: an icon, a heading, and a line that says what it is good for.
Button {
    id: choice

    property string symbol
    property string headingKey
    property string noteKey
    readonly property color ink: Theme.faces[face].text

    width: 700
    height: 148
    radius: 36

    Sprite {
        x: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        width: 68
        height: 68
        source: choice.symbol
        color: choice.ink
    }

    Label {
        x: 140
        y: 20
        width: 480
        height: 62
        align: Text.AlignLeft
        size: Theme.textTitle
        bold: true
        color: choice.ink
        TextLocalization { key: choice.headingKey }
    }

    Label {
        x: 140
        y: 82
        width: 480
        height: 42
        align: Text.AlignLeft
        size: 28
        color: choice.ink
        opacity: 0.8
        TextLocalization { key: choice.noteKey }
    }

    Sprite {
        anchors { right: parent.right; rightMargin: Theme.gap + 4; verticalCenter: parent.verticalCenter }
        width: 40
        height: 40
        source: "icons/forward"
        color: choice.ink
    }
}
