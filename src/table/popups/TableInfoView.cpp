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
    const QString bootText = CommonUtils::FormatScore(rules->BootAmt);
    const QString blindText = CommonUtils::FormatScore(rules->MaxBlind);
    const QString chaalText = CommonUtils::FormatScore(rules->MaxChaal);
    const QString potText = CommonUtils::FormatScore(Decimal(rules->MaxPot));
    bootAmountText->SetText(bootText);
    blindLimitText->SetText(blindText);
    chaalLimitText->SetText(chaalText);
    potLimitText->SetText(potText);
}
