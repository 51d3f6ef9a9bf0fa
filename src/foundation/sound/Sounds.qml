import QtQuick
import TeenPatti

SceneObject {
    SoundManager {
        _AudioClick: click
        _AudioSeenByOther: seenByOther
        _AudioPack: pack
        _AudioTurnCoin: turnCoin
        _AudioSimpleShow: simpleShow
        _AudioMyTurn: myTurn
        _AudioSideShow: sideShow
        _AudioWinner: winner
        _AudioCardDistribution: cardDistribution
        _AudioForceSideShow: forceSideShow
        _AudioMyPack: myPack
        _AudioTimeUp: timeUp
        _AudioSideShowAcDc: sideShowAcDc
        _AudioHammer: hammer
        _AudioOtherWinner: otherWinner
        _AudioSideShowWin: sideShowWin
        _AudioChipCollection: chipCollection
    }

    AudioSource { id: click; _clip: "click" }
    AudioSource { id: seenByOther; _clip: "seen_by_other" }
    AudioSource { id: pack; _clip: "pack" }
    AudioSource { id: turnCoin; _clip: "turn_coin" }
    AudioSource { id: simpleShow; _clip: "simple_show" }
    AudioSource { id: myTurn; _clip: "my_turn" }
    AudioSource { id: sideShow; _clip: "side_show" }
    AudioSource { id: winner; _clip: "winner" }
    AudioSource { id: cardDistribution; _clip: "card_distribution" }
    AudioSource { id: forceSideShow; _clip: "force_side_show" }
    AudioSource { id: myPack; _clip: "my_pack" }
    AudioSource { id: timeUp; _clip: "time_up" }
    AudioSource { id: sideShowAcDc; _clip: "side_show_ac_dc" }
    AudioSource { id: hammer; _clip: "hammer" }
    AudioSource { id: otherWinner; _clip: "other_winner" }
    AudioSource { id: sideShowWin; _clip: "side_show_win" }
    AudioSource { id: chipCollection; _clip: "chip_collection" }
}
