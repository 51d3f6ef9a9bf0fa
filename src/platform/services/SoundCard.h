#pragma once

#include <QString>
#include <QUrl>

// The sound card, as the module that drives it offers it. The module is loaded at the first sound, since Qt Multimedia
// and the codecs under it would otherwise take milliseconds of every start.
class SoundCard {
public:
    static constexpr auto kModule = "teenpatti-soundcard";
    // extern "C" SoundCard* OpenSoundCard(): null when the machine has no audio output.
    static constexpr auto kOpen = "OpenSoundCard";

    virtual ~SoundCard() = default;

    // A clip that is already playing starts again.
    virtual void Play(const QString& clip, const QUrl& source) = 0;
};
