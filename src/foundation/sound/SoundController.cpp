/*
 * Registers the component and offers itself as Instance through KeepFirstInstance when created.
 */
#include "foundation/sound/SoundController.h"

REGISTER_COMPONENT(SoundController)

void SoundController::OnCreate() {
    KeepFirstInstance(Instance);
}
