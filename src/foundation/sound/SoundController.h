#pragma once

#include "platform/engine/SceneComponent.h"

// A long-lived object with no behaviour; the sounds are SoundManager's.
class SoundController : public SceneComponent {
    Q_OBJECT

public:
    static inline Ref<SoundController> Instance;

protected:
    void OnCreate() override;
};
