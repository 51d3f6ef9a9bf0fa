#include "table/popups/TableInfoView.h"

#include "foundation/CommonUtils.h"
#include "foundation/saved/PlayerConfig.h"
#include "table/ITableGame.h"

REGISTER_COMPONENT(TableInfoView)

void TableInfoView::OnStart() {
    ITableGame::TableRulesEventer.Add(this, &TableInfoView::Fill);
}

void TableInfoView::Fill() {
    const std::optional<TableRules> rules = PlayerConfig::getTableRules();
    if (!rules) return;
    // All are read before any is shown, so that an unreadable figure leaves the view as it was.
    const std::array texts{CommonUtils::FormatScore(rules->BootAmt), CommonUtils::FormatScore(rules->MaxBlind),
                           CommonUtils::FormatScore(rules->MaxChaal), CommonUtils::FormatScore(Decimal(rules->MaxPot))};
    const std::array labels{bootAmountText, blindLimitText, chaalLimitText, potLimitText};
    for (std::size_t index = 0; index < texts.size(); ++index) labels[index]->SetText(texts[index]);
}
