import QtQuick
import TeenPatti
import "../login"

WaitingLabel {
    objectName: "caption"
    y: 944
    height: 56
    size: Theme.textLarge
}
