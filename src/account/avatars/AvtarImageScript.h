#pragma once

#include "foundation/pictures/LoadImage.h"
#include "foundation/saved/PlayerConfig.h"

// One cell of the avatar grid.
class AvtarImageScript : public SceneComponent {
    Q_OBJECT

public:
    SCENE_REF(Sprite, AvtarImage)
    // Marks the avatar in use.
    SCENE_REF(SceneObject, HightLight)

    void SetDetailOfOffer(const JsonUtils::AvtarPojo& avatar) {
        HightLight->SetActive(PlayerConfig::Player().ProfilePicUrl == avatar.Image);
        LoadImage::loadImage(avatar.Image, AvtarImage);
    }
};
