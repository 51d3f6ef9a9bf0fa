import QtQuick
import TeenPatti

Label {
    objectName: "version"
    anchors { right: parent.right; top: parent.top; margins: Theme.gap }
    width: 320
    height: 36
    align: Text.AlignRight
    size: Theme.textSmall
    color: Theme.muted
}
