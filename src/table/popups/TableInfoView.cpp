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
    bootAmountText->SetText(CommonUtils::FormatScore(rules->BootAmt));
    blindLimitText->SetText(CommonUtils::FormatScore(rules->MaxBlind));
    chaalLimitText->SetText(CommonUtils::FormatScore(rules->MaxChaal));
    potLimitText->SetText(CommonUtils::FormatScore(Decimal(rules->MaxPot)));
}
