import QtQuick
import TeenPatti

// A seat's last stake. It grows with the amount.
Panel {
    property alias chip: icon.source
    readonly property alias view: view

    objectName: "stake"
    active: false
    width: row.width + 20
    height: 44
    radius: height / 2
    face: "well"
    edgeWidth: 0

    ChaalAmountView { id: view; _ChaalValueText: amount; _ChaalTypeText: kind }
    Row {
        id: row
        x: 4
        spacing: 8

        Sprite { id: icon; y: 4; width: 36; height: 36 }
        Label { id: kind; objectName: "kind"; height: 44; size: Theme.textSmall; color: Theme.muted }
        Label { id: amount; objectName: "amount"; width: Math.min(implicitWidth, 130); height: 44; size: 26; bold: true }
    }
}
