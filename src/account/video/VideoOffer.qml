import QtQuick
import TeenPatti

// With no advertising service behind it, the button says so when it is tapped.
Panel {
    id: offer

    objectName: "videoOffer"
    height: Theme.touch
    face: "well"
    onVisibleChanged: apology.active = false

    AddMobScript { _video: play; _TimerText: play.label }

    Sprite { id: icon; x: 32; anchors.verticalCenter: parent.verticalCenter; width: 52; height: 52; source: "icons/video"; color: Theme.gold }
    Label {
        id: pitch
        active: !apology.active
        anchors { left: icon.right; right: play.left; margins: Theme.gap }
        height: parent.height
        align: Text.AlignLeft
        TextLocalization { key: "video_pitch" }
    }
    Label {
        id: apology
        objectName: "apology"
        active: false
        anchors.fill: pitch
        align: Text.AlignLeft
        color: Theme.muted
        TextLocalization { key: "video_none" }
    }
    Button { id: play; objectName: "play"; anchors.right: parent.right; face: "green"; icon: "icons/play"; iconSize: 40; onClicked: apology.active = true }
}
