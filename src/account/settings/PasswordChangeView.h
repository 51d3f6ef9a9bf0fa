#pragma once

#include "foundation/records/ChangePasswordModel.h"
#include "platform/engine/SceneComponent.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"

// The password form. It sends through the lobby, so it works only there.
class PasswordChangeView : public SceneComponent {
    Q_OBJECT

public:
    SCENE_REF(InputField, password)
    SCENE_REF(InputField, confirmPassword)
    SCENE_REF(Label, message)
    SCENE_REF(Button, submitButton)

    Q_INVOKABLE void submit();
    void passwordChangeEvent(const ChangePasswordModel& answer);

protected:
    void OnEnable() override;
    void OnStart() override;

private:
    // Sent and not yet answered.
    QString requested_;
};
