#include "platform/services/Speakers.h"

#include <QCoreApplication>
#include <QLibrary>

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

Speakers::Speakers() = default;
Speakers::~Speakers() = default;

void Speakers::Play(const QString& clip) {
    if (!std::exchange(loaded_, true)) {
        // From the program's own folder, never from the library path. It stays loaded for the card's sake.
        QLibrary module(QCoreApplication::applicationDirPath() + '/' + SoundCard::kModule);
        open_ = reinterpret_cast<Open>(module.resolve(SoundCard::kOpen));
        if (!open_) Log::Warning("No sound: " + module.errorString());
    }
    // Until the machine has an audio output.
    if (!card_ && open_) card_.reset(open_());
    if (card_) card_->Play(clip, Resources::SoundUrl(clip));
}
