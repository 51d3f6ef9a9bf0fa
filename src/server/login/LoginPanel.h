#pragma once

#include "platform/engine/SceneComponent.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"

// Empties the login form whenever it is shown.
class LoginPanel : public SceneComponent {
    Q_OBJECT

public:
    SCENE_REF(InputField, Username)
    SCENE_REF(InputField, Password)
    SCENE_REF(Label, ValidationMsg)

protected:
    void OnEnable() override;
};
