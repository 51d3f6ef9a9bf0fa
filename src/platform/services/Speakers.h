#pragma once

#include <map>
#include <memory>

#include "platform/services/AudioOutput.h"

class QSoundEffect;

// The sound card. Nothing is opened or decoded until a clip is first played.
class Speakers : public AudioOutput {
public:
    Speakers();
    ~Speakers() override;

    void Play(const QString& clip) override;

private:
    std::map<QString, std::unique_ptr<QSoundEffect>> effects_;
};
