import QtQuick
import TeenPatti

SceneObject {
    id: bench
    objectName: "bench"
    anchors.fill: parent

    // Card `card` of seat `seat`, both from 1.
    component Place: Sprite {
        required property int seat
        required property int card
        posX: (seat - 3) * 340 + (card - 2) * 44; posY: -330
        width: 100; height: 140
        source: "playcard"
    }
    component Letter: Label {
        required property int place
        active: false
        posX: (place - 2.5) * 70; posY: 420
        scale: 0
        family: Theme.displayFont
        size: Theme.textHuge
        bold: true
        color: Theme.gold
    }

    NewPlayerController {
        _ParentCanvas: bench; _Wheel: wheel; _NamePlate: plate; _RingTemplate: ring; _ChipAnimation1: sheet
        _imgUIParent: portrait; _ProgressTimer: timer; _ProgressImage: bar; _ProfileBackground: frame
        _StartSource: portrait; _EndTarget: sheet; _CardSource: deck
        _Card11: card11; _Card12: card12; _Card13: card13
        _Card21: card21; _Card22: card22; _Card23: card23
        _Card31: card31; _Card32: card32; _Card33: card33
        _Card41: card41; _Card42: card42; _Card43: card43
        _Card51: card51; _Card52: card52; _Card53: card53
        _MaxSize: 1; _GrowEffect: 2
        _TextW: w; _TextI: i; _TextN1: n1; _TextN2: n2; _TextE: e; _TextR: r
    }
    Component {
        id: ring
        Sprite { objectName: "ring"; width: 160; height: 160; source: "effects/ring"; color: Theme.gold }
    }

    Backdrop {}
    Sprite { id: wheel; posX: -500; posY: 100; width: 420; height: 420; source: "effects/rays" }
    Panel { id: frame; posX: -500; posY: 100; width: 200; height: 200 }
    Sprite { id: timer; posX: -500; posY: 100; width: 180; height: 180; source: "effects/timer_ring"; fillMode: Sprite.Radial }
    Sprite { id: portrait; posX: -500; posY: 100; width: 140; height: 140; source: "portrait"; round: true }
    Panel { id: plate; posX: -500; posY: -50; width: 230; height: 60; face: "gold" }
    Sprite { id: bar; posX: 0; posY: -120; width: 120; height: 120; source: "coin" }
    Sprite { id: sheet; active: false; posX: 500; posY: 100; width: 260; height: 260; source: "effects/drop_chips_6" }
    Sprite { id: deck; posX: 0; posY: 150; width: 100; height: 140; source: "playcard" }

    Place { id: card11; seat: 1; card: 1 }
    Place { id: card12; seat: 1; card: 2 }
    Place { id: card13; seat: 1; card: 3 }
    Place { id: card21; seat: 2; card: 1 }
    Place { id: card22; seat: 2; card: 2 }
    Place { id: card23; seat: 2; card: 3 }
    Place { id: card31; seat: 3; card: 1 }
    Place { id: card32; seat: 3; card: 2 }
    Place { id: card33; seat: 3; card: 3 }
    Place { id: card41; seat: 4; card: 1 }
    Place { id: card42; seat: 4; card: 2 }
    Place { id: card43; seat: 4; card: 3 }
    Place { id: card51; seat: 5; card: 1 }
    Place { id: card52; seat: 5; card: 2 }
    Place { id: card53; seat: 5; card: 3 }

    Letter { id: w; place: 0; text: "W" }
    Letter { id: i; place: 1; text: "I" }
    Letter { id: n1; place: 2; text: "N" }
    Letter { id: n2; place: 3; text: "N" }
    Letter { id: e; place: 4; text: "E" }
    Letter { id: r; place: 5; text: "R" }
}
