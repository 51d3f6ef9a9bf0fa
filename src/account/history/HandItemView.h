/*
 * Holds the scene references of one history row without any logic; HandHistoryView fills them and
 * hides the dealer mark.
 */
#pragma once

#include "platform/engine/SceneComponent.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

// One player's line of a past hand.
class HandItemView : public SceneComponent {
    Q_OBJECT

public:
    SCENE_REF(Sprite, dealer)
    SCENE_REF(Sprite, profileImage)
    SCENE_REF(Label, name)
    SCENE_REFS(Sprite, card)
    SCENE_REF(Label, cardStatus)
    SCENE_REF(Label, amount)
    SCENE_REF(Label, tableNo)
    SCENE_REF(Label, gameType)
};
