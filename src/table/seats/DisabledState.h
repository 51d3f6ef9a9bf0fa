#pragma once

#include "platform/engine/SceneComponent.h"
#include "platform/ui/Graphic.h"

// Dims a seat whose occupant is out of the hand. It sits on the same object as the seat's controller.
class DisabledState : public SceneComponent {
    Q_OBJECT

public:
    static constexpr QColor ActiveColor{255, 255, 255};
    static constexpr QColor DeActiveColor{155, 155, 155};

    SCENE_REF(Graphic, DealerImage)
    SCENE_REF(Graphic, NameScoreImage)
    SCENE_REF(Graphic, UserImage)
    SCENE_REF(Graphic, BackgroundImage)
    SCENE_REF(Graphic, NamePlaceImage)
    SCENE_REF(Graphic, Card1)
    SCENE_REF(Graphic, Card2)
    SCENE_REF(Graphic, Card3)

    void ActiveState() { Tint(ActiveColor); }
    void DeActiveState() { Tint(DeActiveColor); }

private:
    std::vector<Ref<Graphic>> PlayerImages() const;
    void Tint(QColor color);
};
