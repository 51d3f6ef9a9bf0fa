#pragma once

#include "platform/engine/SceneComponent.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"

// Asks who the player wants to be, where a handset would show the social network's own screen.
class SignInDialog : public SceneComponent {
    Q_OBJECT

public:
    struct Person {
        QString firstName;
        QString lastName;
        QString email;
    };

    SCENE_REF(InputField, FirstName)
    SCENE_REF(InputField, LastName)
    SCENE_REF(InputField, Email)
    SCENE_REF(Button, Continue)
    SCENE_REF(Button, Cancel)

    // Raised once; with nobody when the player cancels.
    Event<const std::optional<Person>&> OnClosed;

protected:
    void OnCreate() override;

private:
    bool IsFilledIn() const;
    void Submit();
    void Close(const std::optional<Person>& person);
};
