import QtQuick
import TeenPatti

// A caption that stays centred in its parent while the dots behind it come and go.
Label {
    id: label

    x: Math.round((parent.width - words.advanceWidth) / 2)
    width: parent.width - x
    align: Text.AlignLeft

    TextMetrics {
        id: words
        text: label.text.replace(/\.{1,3}$/, "")
        font { family: label.family; pixelSize: label.size }
    }
}
