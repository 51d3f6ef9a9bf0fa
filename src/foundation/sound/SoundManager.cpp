/*
 * Checks the saved setting on each call before it plays or vibrates, so a change counts from the
 * next call.
 */
#include "foundation/sound/SoundManager.h"

#include "foundation/saved/PlayerConfig.h"
#include "platform/engine/Service.h"
#include "platform/services/Device.h"

REGISTER_COMPONENT(SoundManager)

void SoundManager::OnCreate() {
    KeepFirstInstance(instance);
}

void SoundManager::Play(Ref<AudioSource> source) {
    // A sound already playing is not stopped by switching sound off.
    if (PlayerConfig::GetSoundata() == 1) source->Play();
}

void SoundManager::vibrate() const {
    if (PlayerConfig::GetVibrationData() == 1) Service<Device>().Vibrate();
}
