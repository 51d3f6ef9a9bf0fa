/*
 * Wires OK once to a virtual handler, so a derived popup changes the action without wiring again.
 */
#pragma once

#include "lobby/popups/HubPopup.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

// A message and an OK that closes it.
class NoticePopup : public HubPopup {
    Q_OBJECT

public:
    SCENE_REF(Button, OkButton)
    SCENE_REF(Label, Message)

    void Show() { SetActive(true); }
    void SetMessage(const QString& text) { Message->SetText(text); }

protected:
    void OnStart() override { OkButton->OnClick.Add(this, &NoticePopup::OnOk); }
    // An override has to call Close itself if OK should dismiss the popup.
    virtual void OnOk() { Close(); }
};
