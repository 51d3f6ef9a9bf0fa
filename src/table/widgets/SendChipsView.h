/*
 * Declares a view whose amount field a scene may leave out; OnEnable tests for it.
 */
#pragma once

#include "platform/engine/SceneComponent.h"
#include "platform/ui/InputField.h"

// Opens with an empty amount.
class SendChipsView : public SceneComponent {
    Q_OBJECT

public:
    SCENE_REF_OPTIONAL(InputField, inputField)

protected:
    void OnEnable() override;
};
