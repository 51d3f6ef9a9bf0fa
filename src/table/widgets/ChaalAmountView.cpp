/*
 * Shows a stake in words with its caption, switching the view on first; an unknown type changes
 * only the amount.
 */
#include "table/widgets/ChaalAmountView.h"

#include "foundation/CommonUtils.h"
#include "foundation/records/TeenPattiGame.h"

REGISTER_COMPONENT(ChaalAmountView)

void ChaalAmountView::Show(const Decimal& Value, int Type) {
    SetActive(true);
    ChaalValueText->SetText(CommonUtils::getCoinsInWord(Value));
    if (Type == TeenPattiGame::SEEN) ChaalTypeText->SetText("Seen");
    if (Type == TeenPattiGame::BLIND) ChaalTypeText->SetText("Blind");
}
