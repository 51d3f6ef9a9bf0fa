import QtQuick
import TeenPatti

// Plain text. Given a width, one line shrinks to fit and then ends in dots; with "wrap" it takes more lines instead.
LabelBase {
    id: label

    property int size: Theme.textBody
    property bool bold: false
    property bool wrap: false
    property alias align: line.horizontalAlignment
    property alias maxLines: line.maximumLineCount
    readonly property alias truncated: line.truncated

    color: Theme.ivory
    family: Theme.font
    implicitWidth: Math.ceil(line.implicitWidth)
    implicitHeight: line.implicitHeight

    Text {
        id: line
        width: label.width
        y: (label.height - contentHeight) / 2
        text: label.text
        textFormat: Text.PlainText
        color: label.color
        font { family: label.family; pixelSize: label.size; bold: label.bold }
        fontSizeMode: label.wrap ? Text.FixedSize : Text.HorizontalFit
        minimumPixelSize: Theme.textSmall
        wrapMode: label.wrap ? Text.Wrap : Text.NoWrap
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
    }
}
