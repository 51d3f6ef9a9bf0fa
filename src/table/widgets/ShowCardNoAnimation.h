#pragma once

#include "platform/engine/SceneComponent.h"

// Tells a seat the moment at which its cards stand on edge, so that it can change their pictures unseen.
class ShowCardNoAnimation : public SceneComponent {
    Q_OBJECT

public:
    using ShowCardsDelegate = std::function<void()>;
    using ShowCardsJokerDelegate = std::function<void()>;

    void SetShowCardsDelegate(ShowCardsDelegate callback) { CardsDelegate = std::move(callback); }
    void SetShowCardsJokerDelegate(ShowCardsJokerDelegate callback) { JokerDelegate = std::move(callback); }

    Q_INVOKABLE void ShowCards();
    Q_INVOKABLE void ShowCardsJoker();
    Q_INVOKABLE void AnimEnd() {}

private:
    ShowCardsDelegate CardsDelegate;
    ShowCardsJokerDelegate JokerDelegate;
};
