/*
 * Sets up a launched game with seven bare seats and gives the seat tests short ways to deal, pack
 * and run routines. The constructor loads the scene and collects the seats by name, so their index
 * in the list is the local seat, with 0 for the player. Routines are run on the scene root, either
 * left going or waited for. Both hands are fixed, so tests can name the exact faces they expect.
 */
#pragma once

#include "foundation/saved/PlayerConfig.h"
#include "support/journey/Journey.h"
#include "table/seats/DisabledState.h"
#include "table/seats/MyPlayerController.h"
#include "table/seats/PlayerContainer.h"

// Seven empty seats, driven by hand as the game's states drive them.
class Seats : public Journey {
public:
    // The last card is wild, and counts as a king.
    static inline const std::vector<Card> kDealt{{2, 14}, {1, 7}, {0, 9}};
    // Differs from the dealt hand in the third card only, so a face of 0_9 or 0_13 tells which of
    // the two hands is shown.
    static inline const std::vector<Card> kFinal{{2, 14}, {1, 7}, {0, 13}};

    Seats() {
        Launch();
        Engine::Get().LoadScene("seats");
        WaitForScene("seats");
        for (int index = 0; index < PlayerContainer::kSeats; ++index) {
            seats.push_back(&Get<PlayerController>(QString("PlayerController%1").arg(index)));
            seats.back()->ResetCardImages();
        }
    }

    PlayerController& Me() { return *seats[0]; }
    PlayerController& Rival() { return *seats[1]; }

    // On an object that stays while seats come and go.
    static RoutineHandle Start(Routine routine) {
        return Engine::Get().Routines().Start(Engine::Get().SceneRoot(), std::move(routine));
    }
    void Finish(Routine routine) {
        const RoutineHandle run = Start(std::move(routine));
        WaitFor([&] { return !run.IsRunning(); });
    }

    void Deal(PlayerController& seat) {
        seat.SetCards(kDealt);
        seat.SetFinalCards(kFinal);
        seat.ShowCardsPanel();
        // Hidden once the panel is up, so that each card appears by its own move; the moves run
        // one after another.
        seat.HideCards();
        for (int index = 0; index < 3; ++index) Finish(seat.MoveCard(index));
        seat.ShowState();
    }

    static void Pack(PlayerController& seat) {
        // Cards go back to rest first, since packing may interrupt another card animation.
        seat.ResetCardImages();
        seat.GetComponent<DisabledState>()->DeActiveState();
        seat.HideSeeCardsButton();
        seat.HideSeeCardsobject();
        seat.ShowPackObject();
        seat.StartPackCardAnimation();
    }

    static QStringList FacesOf(const PlayerController& seat) {
        return {seat.Card1->Source(), seat.Card2->Source(), seat.Card3->Source()};
    }

    PlayerContainer::Seats seats;
};
