/*
 * Keeps the caption's text and runs the one routine that writes it with its dots, while each fixed
 * step turns the spinner.
 */
#include "server/login/ProgressLoader.h"

#include "foundation/language/Lang.h"
#include "server/login/WaitingDots.h"

REGISTER_COMPONENT(ProgressLoader)

void ProgressLoader::Show() {
    Show(Lang::Text(InitialText));
}

void ProgressLoader::Show(const QString& message) {
    // Stored before activation, because OnEnable fills in the initial text when it finds none.
    // Repeating a message leaves the dots running.
    const bool changed = std::exchange(ProgressText, message) != message;
    SetActive(true);
    if (changed) RestartCaption();
}

void ProgressLoader::OnEnable() {
    if (ProgressText.isEmpty()) ProgressText = Lang::Text(InitialText);
    RestartCaption();
}

void ProgressLoader::OnFixedStep() {
    constexpr double kDegreesPerStep = -10;
    RotateImage->Rotate(kDegreesPerStep);
}

void ProgressLoader::RestartCaption() {
    StopAllRoutines();
    StartRoutine(ShowWithWaitingDots(ProgressTextView, &ProgressText));
}
