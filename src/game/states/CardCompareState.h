#pragma once

#include "game/states/BaseGameState.h"

// The showdown: turns the cards over. Who has won is the dealer's word.
class CardCompareState : public BaseGameState {
    Q_OBJECT

public:
    static inline const QString WINNER_DECLATED_EVENT = "CardCompareState:WinnerDeclatedEvent";

    void Enter() override;

    Routine CompareCards();
};
