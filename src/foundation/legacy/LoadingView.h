#pragma once

#include "platform/engine/SceneComponent.h"
#include "platform/ui/Label.h"

// A spinner with a line of text, "Please wait" unless its opener had more to say.
class LoadingView : public SceneComponent {
    Q_OBJECT

public:
    SCENE_REF(Label, loadingText)
    SCENE_REF(SceneObject, loadingImage)

protected:
    void OnCreate() override;
    void OnFixedStep() override;
};
