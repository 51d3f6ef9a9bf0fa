/*
 * Empties and focuses an amount field that belongs to the lobby scene, so
 * ChooseGameSceneScript::Instance must exist before the form is enabled.
 */
#include "lobby/withdrawal/WithDrawalPopUp.h"

#include "lobby/ChooseGameSceneScript.h"
#include "platform/engine/Service.h"
#include "platform/services/Device.h"

REGISTER_COMPONENT(WithDrawalPopUp)
REGISTER_COMPONENT(WithdrawalPopUp1)

void WithDrawalPopUp::OnEnable() {
    const Ref<InputField> amount = ChooseGameSceneScript::Instance->InputFieldAmount;
    amount->Focus();
    amount->SetText("");
}

void WithDrawalPopUp::OnStart() {
    Service<Device>().multiTouchEnabled = false;
}
