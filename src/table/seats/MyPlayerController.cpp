/*
 * A seat that also writes its score and hammers to the saved player data, plays the time-up sound
 * and vibrates. Its button merely posts CARD_SEE; the cards are turned by SeeCard and
 * SeeCardJoker, which hide the button, set ChaalType to SEEN and start their animation.
 */
#include "table/seats/MyPlayerController.h"

#include "foundation/records/TeenPattiGame.h"
#include "foundation/saved/PlayerConfig.h"
#include "foundation/sound/SoundManager.h"
#include "platform/engine/LogInk.h"

REGISTER_COMPONENT(MyPlayerController)

void MyPlayerController::OnEnable() {
    Observe("ShowCardNumber", &MyPlayerController::ShowCardWithNumber);
}

void MyPlayerController::OnStart() {
    PlayerController::OnStart();
    SeeCardButton->OnClick.Add(this, [this] { Post(CARD_SEE); });
}

void MyPlayerController::OnDisable() {
    // The base class has its own work on disabling, which this override would otherwise replace.
    PlayerController::OnDisable();
    StopObserving();
}

void MyPlayerController::SetScore(const Decimal& Score) {
    Log::Debug("PlayerDataaaaaaaaa!!!!!!!!" + Score.ToString());
    PlayerController::SetScore(Score);
    // Without saved player data nothing is written. A seat score of 300 with a saved Difference of
    // 700 stores 1000, and a Difference that cannot be parsed counts as 0.
    if (auto saved = PlayerConfig::GetPlayerData()) {
        // The saved score is the whole balance, of which the seat holds only what did not stay in the bank.
        saved->Score = (Score + Decimal::TryParse(saved->Difference).value_or(0)).ToString();
        PlayerConfig::SavePlayerData(*saved);
    }
}

void MyPlayerController::SetHammers(std::int64_t hammers) {
    PlayerController::SetHammers(hammers);
    // Loads the record anew, so that a score saved by SetScore in the meantime is not overwritten
    // with an older one.
    if (auto saved = PlayerConfig::GetPlayerData()) {
        saved->Hammer = QString::number(hammers);
        PlayerConfig::SavePlayerData(*saved);
    }
}

void MyPlayerController::Vibrate() {
    SoundManager::instance->vibrate();
}

void MyPlayerController::TimeRunningOut() {
    SoundManager::instance->StartAudioTimeUpSound();
}

void MyPlayerController::SeeCard() {
    CardShowRunning = true;
    HideSeeCardsButton();
    ChaalType = TeenPattiGame::SEEN;
    Log::Debug("SeeButton????????");
    StartSeeCardAnimation();
}

void MyPlayerController::SeeCardJoker() {
    HideSeeCardsButton();
    ChaalType = TeenPattiGame::SEEN;
    StartSeeCardJokerAnimation();
    Log::Debug(Log::Ink::Green, "SeeCardJoker");
}

void MyPlayerController::ShowCardWithNumber() {
    RevealDealtCards("ShowCardWithNumber1");
}
