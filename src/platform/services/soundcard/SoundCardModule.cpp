/*
 * Plays sounds through one QSoundEffect for each clip name, made at first use and kept as long as
 * the card.
 */
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <map>
#include <memory>

#include "platform/services/SoundCard.h"

namespace {

class EffectsCard : public SoundCard {
public:
    void Play(const QString& clip, const QUrl& source) override {
        std::unique_ptr<QSoundEffect>& effect = effects_[clip];
        // The source counts only at the first play of a clip; later calls reuse the loaded effect.
        if (!effect) {
            effect = std::make_unique<QSoundEffect>();
            effect->setSource(source);
        }
        // Makes a clip that is still sounding start over.
        effect->stop();
        effect->play();
    }

private:
    std::map<QString, std::unique_ptr<QSoundEffect>> effects_;
};

}  // namespace

extern "C" Q_DECL_EXPORT SoundCard* OpenSoundCard() {
    // Without an audio output there is no card, and the caller gets null.
    if (QMediaDevices::audioOutputs().isEmpty()) return nullptr;
    return new EffectsCard;
}
