#pragma once

#include <memory>

#include "platform/services/AudioOutput.h"
#include "platform/services/SoundCard.h"

// The sound card. Nothing is loaded, opened or decoded until a clip is first played.
class Speakers : public AudioOutput {
public:
    Speakers();
    ~Speakers() override;

    void Play(const QString& clip) override;

private:
    using Open = SoundCard* (*)();

    bool loaded_ = false;
    Open open_ = nullptr;
    std::unique_ptr<SoundCard> card_;
};
