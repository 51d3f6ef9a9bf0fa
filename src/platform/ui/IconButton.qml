import QtQuick
import TeenPatti

Button {
    implicitWidth: Theme.touch
    radius: height / 2
}
