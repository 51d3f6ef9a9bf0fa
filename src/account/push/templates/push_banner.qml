import QtQuick
import TeenPatti

Button {
    objectName: "pushBanner"
    posX: -100
    posY: 465
    width: 1040
    height: 126
    face: "blue"

    PushBanner { _Title: title; _Body: body }

    Sprite { x: 18; y: 18; width: 90; height: 90; source: "app_icon" }
    Label { id: title; x: 130; y: 14; width: parent.width - x - Theme.gap; height: 46; align: Text.AlignLeft; bold: true; color: Theme.gold }
    Label { id: body; x: title.x; y: 60; width: title.width; height: 50; align: Text.AlignLeft }
}
