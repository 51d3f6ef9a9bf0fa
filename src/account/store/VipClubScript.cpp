/*
 * Writes the plans of a GetBuyList notification into the labels of the scene by position: the
 * first plan goes to the labels that end in 1, the second to those in 2, the third to those in 3.
 */
#include "account/store/VipClubScript.h"

#include "foundation/records/StoreRecords.h"

REGISTER_COMPONENT(VipClubScript)

void VipClubScript::ShowTiers(const Notification& plans) {
    const auto* club = plans.TryAs<JsonUtils::PlanPurchagePojo>();
    if (!club) return;  // the plan grid's notification has the same name

    struct Tier {
        std::array<Ref<Label>, 3> prices;
        Ref<Label> coinLimit;
        Ref<Label> contact;
    };
    const std::array tiers{Tier{{TextMonth1, TextSixMonth1, TextYear1}, TextCoinLimt1, TextMobile1},
                           Tier{{TextMonth2, TextSixMonth2, TextYear2}, TextCoinLimt2, TextMobile2},
                           Tier{{TextMonth3, TextSixMonth3, TextYear3}, TextCoinLimt3, TextMobile3}};

    // The shorter side ends the loop: with two plans the third tier keeps the text it had, and a
    // fourth plan is ignored.
    for (std::size_t i = 0; i < std::min(tiers.size(), club->VipPlan.size()); ++i) {
        const JsonUtils::VipClubPojo& plan = club->VipPlan[i];
        // Terms go by position too, so a plan with one PlanDetail sets its month price alone.
        for (std::size_t term = 0; term < std::min(tiers[i].prices.size(), plan.PlanDetail.size()); ++term) {
            tiers[i].prices[term]->SetText(plan.PlanDetail[term].Amt);
        }
        tiers[i].coinLimit->SetText(plan.CoinLimit);
        tiers[i].contact->SetText(plan.ContactNo);
    }
}
