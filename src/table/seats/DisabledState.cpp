/*
 * Gives the eight graphics of a seat one colour: white when active, grey when not.
 */
#include "table/seats/DisabledState.h"

REGISTER_COMPONENT(DisabledState)

std::vector<Ref<Graphic>> DisabledState::PlayerImages() const {
    return {BackgroundImage, NamePlaceImage, DealerImage, NameScoreImage, UserImage, Card1, Card2, Card3};
}

void DisabledState::Tint(QColor color) {
    for (const auto& image : PlayerImages()) image->SetColor(color);
}
