#include "foundation/legacy/LoadingView.h"

#include "foundation/language/Lang.h"

REGISTER_COMPONENT(LoadingView)

// The opener writes its text straight after making the view, which is before this runs.
void LoadingView::OnCreate() {
    if (loadingText->Text().isEmpty()) loadingText->SetText(Lang::Text("common_please_wait"));
}

void LoadingView::OnFixedStep() {
    constexpr double kDegreesAStep = -10;
    loadingImage->Rotate(kDegreesAStep);
}
