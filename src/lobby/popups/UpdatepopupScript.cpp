/*
 * Replaces the inherited OK, so the popup stays up after the click.
 */
#include "lobby/popups/UpdatepopupScript.h"

#include "lobby/StorePage.h"

REGISTER_COMPONENT(UpdatepopupScript)

void UpdatepopupScript::OnOk() {
    OpenStorePage();
}
