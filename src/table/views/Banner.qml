import QtQuick
import TeenPatti

// News that grows out of the middle of the table.
Pill {
    active: false
    posX: 0
    posY: 74
    scale: 0
    label { size: Theme.textTitle; family: Theme.displayFont }
}
