pragma Singleton
import QtQuick

// Every colour, font and standard size of the game.
QtObject {
    readonly property color night: "#0e030a"
    readonly property color plumDark: "#1d0716"
    readonly property color plum: "#35102a"
    readonly property color plumLight: "#58214a"
    readonly property color gold: "#f3c869"
    readonly property color goldLight: "#ffe6a3"
    readonly property color goldDark: "#d6982b"
    readonly property color goldFaint: "#66f3c869"
    readonly property color felt: "#158a63"
    readonly property color feltDark: "#08452f"
    readonly property color red: "#e4524f"
    readonly property color redDark: "#9f1f2c"
    readonly property color blue: "#4263c7"
    readonly property color blueDark: "#19225c"
    readonly property color green: "#47e08c"
    readonly property color ivory: "#fff6e6"
    readonly property color muted: "#c9aebf"
    readonly property color ink: "#2b0a1e"
    readonly property color alert: "#ff9a8f"
    readonly property color well: "#b3080106"
    readonly property color scrim: "#b8060104"

    // The top and bottom of each kind of face, and the colour of what is written on it.
    readonly property var faces: ({
        plum: { top: plumLight, bottom: plum, text: ivory },
        gold: { top: goldLight, bottom: goldDark, text: ink },
        red: { top: red, bottom: redDark, text: ivory },
        green: { top: felt, bottom: feltDark, text: ivory },
        blue: { top: blue, bottom: blueDark, text: ivory },
        dark: { top: plum, bottom: plumDark, text: ivory },
        well: { top: well, bottom: well, text: ivory }
    })

    readonly property string font: "Noto Sans"
    readonly property string displayFont: "Noto Serif"
    readonly property int textSmall: 24
    readonly property int textBody: 30
    readonly property int textLarge: 36
    readonly property int textTitle: 46
    readonly property int textHuge: 64

    readonly property int touch: 96
    readonly property int radius: 24
    readonly property int line: 3
    readonly property int gap: 24
    readonly property int margin: 40
}
