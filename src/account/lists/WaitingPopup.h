#pragma once

#include "lobby/popups/ClosablePopup.h"
#include "platform/ui/Label.h"

// Base of the popups that show a waiting label until their list has come.
class WaitingPopup : public ClosablePopup {
    Q_OBJECT

public:
    // With the plan list's text as its argument, or bare from a list that has built its cells.
    static inline const QString dataRecive = "dataRecive";

    SCENE_REF(Label, text)

    virtual void DataGet(const Notification&) { text->SetActive(false); }
    void ShowSettingPopup() { SetActive(true); }
    Q_INVOKABLE void HideBuyPopup() { Close(); }

protected:
    void OnEnable() override { Observe(dataRecive, &WaitingPopup::DataGet); }
    void OnDisable() override { StopObserving(); }
};
