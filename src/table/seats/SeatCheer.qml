import QtQuick
import TeenPatti

// What plays over a winner's portrait.
SceneObject {
    id: cheer

    readonly property list<SceneObject> letters: [w, i, n1, n2, e, r]
    readonly property alias sparkle: sparkle
    readonly property alias star: star
    readonly property alias chips: chips
    readonly property list<string> starFrames: frames("effects/star_")
    readonly property list<string> chipFrames: frames("effects/drop_chips_")

    function frames(stem) {
        return Array.from({ length: 12 }, (_, frame) => stem + frame)
    }

    // The seat grows each letter to a scale of 110, at which it has its true size.
    component Letter: SceneObject {
        property alias text: glyph.text
        active: false
        posY: ribbon.middle

        Label {
            id: glyph
            // Not anchored, because anchors round to whole units, and the error would grow too.
            x: -width / 2; y: -height / 2
            scale: 1 / 110
            family: Theme.displayFont
            size: 40
            bold: true
            color: Theme.goldLight
        }
    }

    Sprite {
        active: w.active
        posX: 0; posY: cheer.height / 2 + 4
        width: 68; height: 68
        source: "crown"
    }
    Panel {
        id: ribbon
        objectName: "winner"
        readonly property real middle: -cheer.height / 2 + 32
        active: w.active
        posX: 0; posY: middle
        width: 230; height: 48
        radius: 14
        face: "red"
        edge: Theme.gold
    }
    Letter { id: w; text: "W"; posX: -75 }
    Letter { id: i; text: "I"; posX: -44 }
    Letter { id: n1; text: "N"; posX: -18 }
    Letter { id: n2; text: "N"; posX: 16 }
    Letter { id: e; text: "E"; posX: 48 }
    Letter { id: r; text: "R"; posX: 78 }

    Sprite {
        id: sparkle
        active: false
        posX: 56; posY: 50
        width: 170; height: 170
        source: "effects/sparkle"

        StarImageScript { id: script }
        ClipAnimator {
            Clip {
                name: "sparkle"
                duration: 1.6
                Track { target: sparkle; property: "scale"; keys: [[0, 0], [0.3, 1], [0.7, 0.5], [1.1, 0.9], [1.6, 0]] }
                Track { target: sparkle; property: "rotation"; keys: [[0, 0], [1.6, 180]] }
                ClipEvent { at: 1.6; onReached: Handler.call(script, "OnAnimEndEvent") }
            }
        }
    }
    Sprite { id: star; active: false; posX: 0; posY: 0; width: 320; height: 320 }
    Sprite { id: chips; active: false; posX: 0; posY: 10; width: 280; height: 280 }
}
