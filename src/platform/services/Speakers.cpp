#include "platform/services/Speakers.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>

#include "platform/engine/Resources.h"

Speakers::Speakers() = default;
Speakers::~Speakers() = default;

void Speakers::Play(const QString& clip) {
    std::unique_ptr<QSoundEffect>& effect = effects_[clip];
    if (!effect) {
        if (QMediaDevices::audioOutputs().isEmpty()) return;
        effect = std::make_unique<QSoundEffect>();
        effect->setSource(Resources::SoundUrl(clip));
    }
    effect->stop();
    effect->play();
}
