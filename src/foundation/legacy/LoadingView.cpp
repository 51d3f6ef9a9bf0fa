#include "foundation/legacy/LoadingView.h"

REGISTER_COMPONENT(LoadingView)

void LoadingView::OnFixedStep() {
    constexpr double kDegreesAStep = -10;
    loadingImage->Rotate(kDegreesAStep);
}
