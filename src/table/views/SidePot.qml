import QtQuick
import TeenPatti

Pill {
    active: false
    posX: 0
    posY: 2
    height: 52
    maxWidth: 210
    face: "well"
    edge: Theme.goldFaint
    icon: "chips/gold"
    label { size: Theme.textSmall; color: Theme.goldLight; wrap: false }
}
