import QtQuick
import QtQuick.Dialogs
import TeenPatti

SceneObject {
    objectName: "gallery"

    GalleryDialog {
        id: script
        onOpenRequested: title => {
            dialog.title = title
            dialog.open()
        }
    }
    FileDialog {
        id: dialog
        nameFilters: ["Pictures (*.jpg *.jpeg *.png *.JPG *.JPEG *.PNG)"]
        onAccepted: Handler.call(script, "Accept", selectedFile)
        onRejected: Handler.call(script, "Reject")
    }
}
