#pragma once

#include "platform/engine/SceneComponent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

// Asks whether to buy, where a handset would show its store's payment sheet.
class TestStoreDialog : public SceneComponent {
    Q_OBJECT

public:
    SCENE_REF(Label, ProductName)
    SCENE_REF(Button, Buy)
    SCENE_REF(Button, Cancel)

    // Raised once, with whether the player buys.
    Event<bool> OnClosed;

protected:
    void OnCreate() override {
        Buy->OnClick.Add(this, [this] { Close(true); });
        Cancel->OnClick.Add(this, [this] { Close(false); });
    }

private:
    void Close(bool confirmed) {
        SetActive(false);
        Object()->Destroy();
        OnClosed(confirmed);
    }
};
