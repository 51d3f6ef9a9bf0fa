import QtQuick
import QtQuick.Dialogs
import TeenPatti

Layer {
    id: gallery

    // Where the desktop has no file dialog of its own, Qt draws one in the window's palette.
    // Its path bar is always white, so the ink has to be dark.
    readonly property var colors: ({
        window: Theme.ivory, base: Theme.ivory, button: Theme.gold, light: Theme.goldLight, mid: Theme.goldDark,
        highlight: Theme.goldDark, windowText: Theme.ink, text: Theme.ink, buttonText: Theme.ink,
        highlightedText: Theme.ink
    })

    objectName: "gallery"
    anchors.fill: parent

    GalleryDialog {
        id: script
        onOpenRequested: (title, folder) => {
            Object.assign(gallery.Window.window.palette, gallery.colors)
            dialog.currentFolder = folder
            dialog.title = title
            dialog.open()
        }
    }
    Scrim {}
    FileDialog {
        id: dialog
        nameFilters: ["Pictures (*.jpg *.jpeg *.png *.JPG *.JPEG *.PNG)", "All files (*)"]
        onAccepted: Handler.call(script, "Accept", selectedFile)
        onRejected: Handler.call(script, "Reject")
    }
}
