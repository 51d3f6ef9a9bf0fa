/*
 * Sends a boot picked from the inherited list to TeenpattiPlaynowVerition instead of
 * TeenpattiPlaynow.
 */
#include "lobby/tables/BootAmountVaritionView.h"

#include "lobby/ChooseGameSceneScript.h"

REGISTER_COMPONENT(BootAmountVaritionView)

void BootAmountVaritionView::Choose(int bootAmount) {
    ChooseGameSceneScript::Instance->TeenpattiPlaynowVerition(bootAmount);
}
