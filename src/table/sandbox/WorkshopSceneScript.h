#pragma once

#include "table/seats/PlayerController.h"

// A sandbox for trying out card and hammer animations on one seat.
class WorkshopSceneScript : public SceneComponent {
    Q_OBJECT

public:
    SCENE_REF(SceneObject, SourceHammer)
    SCENE_REF(SceneObject, FirstStop)
    SCENE_REF(SceneObject, TargetHammer)
    SCENE_REF(ClipAnimator, CardAnimator)
    SCENE_REF(PlayerController, Player)

    static Routine SetImageFromURL(QString pictureURL, Ref<Sprite> imageView);

    Routine ShowCardAnim();
    // Two ways to throw a hammer by way of a stop: easing in, and at a steady pace.
    Routine HammerAnim(Ref<SceneObject> hammer, Ref<SceneObject> stop, Ref<SceneObject> target);
    Routine MoveHammer(Ref<SceneObject> hammer, Ref<SceneObject> FirstPosition, Ref<SceneObject> target);
    // The steady throw, twice.
    Routine MoveHammer2();

protected:
    void OnCreate() override { Log::Debug("Workshop created"); }
    void OnStart() override { Log::Debug("Starthello"); }
};
