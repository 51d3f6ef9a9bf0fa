#pragma once

#include "platform/engine/SceneComponent.h"

// A check box made of two pictures, shown by the sprite that its object is or holds.
class ImageCheck : public SceneComponent {
    Q_OBJECT

public:
    SCENE_VALUE(QString, OffSprite)
    SCENE_VALUE(QString, OnSprite)

    bool ButtonChecked() const { return Checked; }
    bool IsChecked() const { return Checked; }
    Q_INVOKABLE void CheckClicked() { SetChecked(!Checked); }
    void Reset() { SetChecked(false); }

    void ToggleVisibility(bool Show) { SetActive(Show); }
    bool GetVisibility() const { return Object()->IsActiveInHierarchy(); }

protected:
    void OnStart() override { Reset(); }

private:
    void SetChecked(bool checked);

    bool Checked = false;
};
