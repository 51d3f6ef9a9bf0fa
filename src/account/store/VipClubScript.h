/*
 * Listens for its prices only while it is enabled: OnEnable observes GetBuyList, each notification
 * goes to ShowTiers, and OnDisable ends that. Nothing here asks for the plans, so the labels keep
 * their text until someone posts them.
 */
#pragma once

#include "lobby/popups/ClosablePopup.h"
#include "platform/ui/Label.h"

// The prices and terms of the VIP club's three tiers. No scene places it.
class VipClubScript : public ClosablePopup {
    Q_OBJECT

public:
    // With a PlanPurchagePojo.
    static inline const QString GetBuyList = "GetBuyList";

    // The digit that ends a name is the tier; ShowTiers takes the prices as month, six months,
    // year.
    SCENE_REF(Label, TextMonth1)
    SCENE_REF(Label, TextSixMonth1)
    SCENE_REF(Label, TextYear1)
    SCENE_REF(Label, TextCoinLimt1)
    SCENE_REF(Label, TextMobile1)

    SCENE_REF(Label, TextMonth2)
    SCENE_REF(Label, TextSixMonth2)
    SCENE_REF(Label, TextYear2)
    SCENE_REF(Label, TextCoinLimt2)
    SCENE_REF(Label, TextMobile2)

    SCENE_REF(Label, TextMonth3)
    SCENE_REF(Label, TextSixMonth3)
    SCENE_REF(Label, TextYear3)
    SCENE_REF(Label, TextCoinLimt3)
    SCENE_REF(Label, TextMobile3)

    void ShowSettingPopup() { SetActive(true); }
    void HideBuyPopup() { Close(); }

protected:
    void OnEnable() override { Observe(GetBuyList, &VipClubScript::ShowTiers); }
    void OnDisable() override { StopObserving(); }

private:
    void ShowTiers(const Notification& plans);
};
