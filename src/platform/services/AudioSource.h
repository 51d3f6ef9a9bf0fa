#pragma once

#include "platform/engine/SceneComponent.h"

// One sound of a scene.
class AudioSource : public SceneComponent {
    Q_OBJECT

public:
    SCENE_VALUE(QString, clip)
    bool mute = false;

    // Those of the scene and of the long-lived objects.
    static std::vector<Ref<AudioSource>> All();

    // From the start, also when it is playing already.
    void Play() const;
};
