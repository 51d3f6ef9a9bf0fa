/*
 * Opens the hand on screen. Enter only prepares the table; Set hands each dealt seat its cards and
 * starts the routine that plays everything else. That routine works strictly in sequence, boots
 * before cards and cards before the action bar, because each awaited step holds back the next.
 */
#include "game/states/SetDealerCardsState.h"

#include "game/TeenPattiController.h"
#include "game/rules/CardGenerator.h"
#include "game/states/CardCompareState.h"
#include "game/states/WinnerState.h"

namespace {

constexpr double kLimitsSeconds = 3;

}  // namespace

void SetDealerCardsState::Enter() {
    BaseGameState::Enter();
    TableController->SetChaalButtonText("Blind");
    TableController->PotPanel->startShowPotAnimation();
    TableController->ShowFooterview();
    ShowLimits();
}

void SetDealerCardsState::Exit() {
    BaseGameState::Exit();
    TableController->HideGameLimitView();
}

// Every position in the deal must belong to a seat in PlayerContainer, as the seat is used without
// a check. The cards are stored before the animation starts.
void SetDealerCardsState::Set(const std::vector<GameCards>& deal) {
    Controller->ShowDealerBadge();
    for (const GameCards& share : deal) {
        const Ref<PlayerController> seat = PlayerContainer->Get(share.Possition);
        seat->SetCards(share.Cards);
        seat->SetFinalCards(share.FinalCards);
    }
    // An empty deal has no first share to read the card from, yet the animation still starts.
    if (!deal.empty()) ShowHukum(deal.front().HukumCard);
    StartHandRoutine(PlayDistributeCardAnimation());
}

Routine SetDealerCardsState::PlayDistributeCardAnimation() {
    const auto seats = PlayerContainer->GetActivePlayers();
    // With a boot of 100 and five active seats this is 500. Converting first makes the
    // multiplication a Decimal one.
    const Decimal boots = Decimal(Game->BootAmount) * seats.size();
    // Showing the footer hides the limits, which are to be read during the wait.
    TableController->ShowFooterview();
    ShowLimits();
    co_await Seconds(kLimitsSeconds);

    // Awaited, so that the pot appears only after the chips have been moved.
    co_await CollectBoots(seats);
    TableController->PotPanel->ShowPot();
    co_await TableController->AnimateTextSet(boots, true);

    for (const auto& seat : seats) {
        if (!WasDealtIn(seat)) continue;
        seat->ShowCardsPanel();
        seat->HideCards();
    }
    TableController->HideGameLimitView();
    // Cards go round the table: each seat gets card 0 before any gets card 1, one flight at a
    // time.
    for (int card = 0; card < CardGenerator::kHandSize; ++card) {
        for (const auto& seat : seats) co_await seat->MoveCard(card);
    }

    Game->SetChipsOnTable(boots);
    TableController->ShowChatButton();
    for (const auto& seat : seats) {
        if (WasDealtIn(seat)) seat->ShowState();
    }
    OpenActionBar();
    if (PlayerContainer->isValidUser()) Controller->SendStartGameEvent();
}

// The dealer does not wait for the deal, so the player may have moved already, or the hand be over.
void SetDealerCardsState::OpenActionBar() {
    const Ref<PlayerController> me = PlayerContainer->GetMePlayer();
    if (me->PlayerType == TeenPattiGame::PACK || Controller->Current<CardCompareState>() ||
        Controller->Current<WinnerState>()) {
        // The routine hid the limits before dealing, so they are brought back when no buttons are
        // to be shown.
        ShowLimits();
        return;
    }
    TableController->ShowPackButton();
    TableController->ShowChaalButton();
    if (me->ChaalType == TeenPattiGame::BLIND) me->ShowSeeCardsButton();
}

// The seats are taken by value because the routine outlives the call that starts it.
Routine SetDealerCardsState::CollectBoots(std::vector<Ref<PlayerController>> seats) {
    RoutineHandle lastFlight;
    for (const auto& seat : seats) {
        if (!WasDealtIn(seat)) continue;
        seat->SetScore(seat->GetScore() - Game->BootAmount);
        // Not awaited here, so the flights overlap; only the handle of the latest is kept.
        lastFlight = StartHandRoutine(seat->MoveChaalView(Game->BootAmount));
    }
    co_await lastFlight;
}
