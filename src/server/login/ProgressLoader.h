#pragma once

#include "platform/engine/SceneComponent.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

// The spinner and caption of the busy overlay.
class ProgressLoader : public SceneComponent {
    Q_OBJECT

public:
    SCENE_REF(Sprite, RotateImage)
    SCENE_REF(Label, ProgressTextView)
    // A key of the string table.
    SCENE_VALUE(QString, InitialText)
    QString ProgressText;

    void Show();
    void Show(const QString& message);
    void Hide() { SetActive(false); }

protected:
    void OnEnable() override;
    void OnFixedStep() override;

private:
    void RestartCaption();
};
