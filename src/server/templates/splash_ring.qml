import QtQuick
import TeenPatti

Sprite {
    objectName: "ring"
    width: 96
    height: 96
    source: "effects/ring"
}
