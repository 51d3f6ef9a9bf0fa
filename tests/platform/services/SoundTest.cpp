#include <QFile>

#include "platform/services/Speakers.h"
#include "support/stage/Stage.h"

namespace {

bool IsLoaded(const QString& library) {
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library.toUtf8());
}

using Sound = Stage;

TEST_F(Sound, TheSoundCardIsLoadedAtTheFirstSoundAndNotBefore) {
    // A machine without a sound server says so as the card opens.
    ExpectProblem("PulseAudio");
    EXPECT_FALSE(IsLoaded("libQt6Multimedia"));
    Speakers speakers;
    EXPECT_FALSE(IsLoaded(SoundCard::kModule));

    speakers.Play("click");
    EXPECT_TRUE(IsLoaded(SoundCard::kModule));
    speakers.Play("click");
    EXPECT_FALSE(Logged("No sound"));
}

}  // namespace
