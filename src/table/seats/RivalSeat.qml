import QtQuick
import TeenPatti

// Somebody else's seat.
Seat {
    readonly property alias controller: controller

    signal tapped()

    PlayerController {
        id: controller
        _PlayerName: face.nameLabel; _PlayerScore: face.scoreLabel; _PlayerImage: face.picture; _WaveView: face.timer
        _DealerImage: face.dealerBadge; _invitedText: face.invited; _BackgroundImage: face.frame; _NamePlateImage: face.plate
        _RingSource: face; _AnimPotDest: face; _HammerObject: hammer; _ShowView: showMarker; _Green: Theme.green; _Red: Theme.red
        _ChaalAmountView: stake.view; _ChaalViewTemplate: stakeChip; _ChaalViewIntialPosition: stake; _ChaalViewDest: chipSpot
        _CardsPanel: hand; _Card1: hand.card1; _Card2: hand.card2; _Card3: hand.card3; _CardSource: deck
        _CardAnimator: hand.animator; _ShowAnimation: hand.relay; _SeeCardButton: hand.seeButton
        _StateObject: hand.marker; _CardSeenObject: hand.seenMarker; _CardPackObject: hand.packMarker
        _TextW: cheer.letters[0]; _TextI: cheer.letters[1]; _TextN1: cheer.letters[2]
        _TextN2: cheer.letters[3]; _TextE: cheer.letters[4]; _TextR: cheer.letters[5]
        _WinnerWheal: wheel; _WinnerSparkleImage: cheer.sparkle; _WinnerWhiteStarImage: cheer.star; _DropChips: cheer.chips
        _StarSprites: cheer.starFrames; _DropChipsSprite: cheer.chipFrames
    }
    ButtonBase {
        objectName: "profile"
        posX: 0; posY: -25
        width: face.plate.width; height: 200
        onClicked: tapped()
    }
}
