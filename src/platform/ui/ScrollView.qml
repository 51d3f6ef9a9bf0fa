import QtQuick
import TeenPatti

// Scrolls its one child, in whichever direction that child is larger than the view.
ScrollViewBase {
    id: view

    default property Item content

    _flickable: flick
    onContentChanged: if (content) content.parent = flick.contentItem

    data: [
        Flickable {
            id: flick
            anchors.fill: parent
            clip: true
            contentWidth: view.content ? view.content.width : 0
            contentHeight: view.content ? view.content.height : 0
            flickableDirection: Flickable.AutoFlickIfNeeded
            boundsBehavior: Flickable.StopAtBounds
        },
        Rectangle {
            visible: flick.visibleArea.heightRatio < 1
            x: view.width + 8
            y: flick.visibleArea.yPosition * view.height
            width: 8
            height: flick.visibleArea.heightRatio * view.height
            radius: 4
            color: Theme.goldFaint
        }
    ]
}
