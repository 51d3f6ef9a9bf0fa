import QtQuick
import TeenPatti

Label {
    id: counter

    z: 3
    width: 80
    height: 36
    size: Theme.textSmall
    color: Theme.green

    FPSCounter { _Counter: counter }
}
