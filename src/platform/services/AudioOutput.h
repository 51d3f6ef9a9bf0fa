#pragma once

#include <QString>

// Plays the sound clips of the resources by name.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // A clip that is already playing starts again.
    virtual void Play(const QString& clip) = 0;
};
