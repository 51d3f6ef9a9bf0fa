/*
 * Collects the sound sources below the window's canvas, however deeply nested, and passes an
 * unmuted source's clip to the audio output service by name.
 */
#include "platform/services/AudioSource.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Service.h"
#include "platform/services/AudioOutput.h"

REGISTER_COMPONENT(AudioSource)

std::vector<Ref<AudioSource>> AudioSource::All() {
    const QList<AudioSource*> sources = Engine::Get().Window().Canvas()->findChildren<AudioSource*>();
    return {sources.begin(), sources.end()};
}

void AudioSource::Play() const {
    if (!mute) Service<AudioOutput>().Play(clip);
}
