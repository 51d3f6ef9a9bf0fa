/*
 * Shows or hides the label for an empty inbox as the list posts one of two notifications. It
 * observes them from OnEnable() until OnDisable(), so what is posted while the popup is disabled
 * does not change the label.
 */
#pragma once

#include "lobby/popups/ClosablePopup.h"
#include "platform/ui/Label.h"

// The frame around the inbox's list.
class InboxPopup : public ClosablePopup {
    Q_OBJECT

public:
    // NotificationListScript posts one of these two for each list.
    static inline const QString ListIsEmpty = "ListIsEmpty";
    static inline const QString ListNotEmpty = "ListNotEmpty";

    SCENE_REF_OPTIONAL(Button, btnFaceBookSignIn)
    // Says that there are no messages.
    SCENE_REF(Label, CurrentRequestText)

    void GetListEmpty() { CurrentRequestText->SetActive(true); }
    void GetListNotEmpty() { CurrentRequestText->SetActive(false); }
    void HideInboxPopup() { Close(); }

protected:
    void OnEnable() override {
        Observe(ListIsEmpty, &InboxPopup::GetListEmpty);
        Observe(ListNotEmpty, &InboxPopup::GetListNotEmpty);
    }
    void OnDisable() override { StopObserving(); }
};
