import QtQuick
import TeenPatti

// A stake on its way to the pot. It drops its amount once it lies among the others.
Sprite {
    width: 52
    height: 52

    ClipAnimator {
        autoplay: "land"
        Clip {
            name: "land"
            duration: 0.8
            Track { target: tag; property: "opacity"; keys: [[0.5, 1], [0.8, 0]] }
        }
    }
    Panel {
        id: tag
        z: -1
        y: 6
        x: 20
        width: amount.width + 54
        height: 40
        radius: height / 2
        face: "well"
        edgeWidth: 0

        Label { id: amount; x: 40; height: parent.height; size: 26; bold: true; color: Theme.goldLight }
    }
}
