/*
 * Passes each call on to the callback set for it, or does nothing without one.
 */
#include "table/widgets/ShowCardNoAnimation.h"

REGISTER_COMPONENT(ShowCardNoAnimation)

void ShowCardNoAnimation::ShowCards() {
    if (CardsDelegate) CardsDelegate();
}

void ShowCardNoAnimation::ShowCardsJoker() {
    if (JokerDelegate) JokerDelegate();
}
