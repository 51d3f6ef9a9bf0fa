/*
 * Remembers the parent's drawing place at the start, raises it on request and puts it back.
 */
#include "table/widgets/ParentRaiser.h"

#include "table/widgets/DrawOrder.h"

REGISTER_COMPONENT(HammerIndex)
REGISTER_COMPONENT(ShowViewIndex)

void ParentRaiser::OnStart() {
    SiblingIndex = Object()->SiblingIndex();
    parentIndex_ = Object()->Parent()->SiblingIndex();
}

void ParentRaiser::SetPositionOnTop() {
    Object()->Parent()->SetSiblingIndex(kAboveTheTable);
}

void ParentRaiser::Reset() {
    // Empty until OnStart has run; until then there is no place to return to.
    if (parentIndex_) Object()->Parent()->SetSiblingIndex(*parentIndex_);
}
