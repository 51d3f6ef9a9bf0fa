/*
 * Clears the amount whenever the view is enabled, so no earlier entry remains.
 */
#include "table/widgets/SendChipsView.h"

REGISTER_COMPONENT(SendChipsView)

void SendChipsView::OnEnable() {
    if (inputField) inputField->SetText({});
}
