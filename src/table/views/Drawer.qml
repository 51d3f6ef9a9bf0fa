import QtQuick
import TeenPatti

// A panel at the right edge that leaves the action bar free.
PopupFrame {
    posX: 960 - Theme.gap - width / 2
    posY: 75
    height: 1080 - 150 - 2 * Theme.gap
}
