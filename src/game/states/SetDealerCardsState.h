#pragma once

#include "game/protocol/GameCards.h"
#include "game/states/BaseGameState.h"

// Opens a hand: the limits, the boots, the deal, and then the action bar.
class SetDealerCardsState : public BaseGameState {
    Q_OBJECT

public:
    static inline const QString INITIAL_AMOUNT = "SetDealerCardsState.InitialAmount";

    void Enter() override;
    void Exit() override;

    void Set(const std::vector<GameCards>& deal);
    Routine PlayDistributeCardAnimation();

private:
    void OpenActionBar();
    Routine CollectBoots(std::vector<Ref<PlayerController>> seats);
};
