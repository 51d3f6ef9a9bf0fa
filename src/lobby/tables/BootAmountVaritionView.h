#pragma once

#include "lobby/tables/BootAmountView.h"

// The same list for the dealer's-choice tables.
class BootAmountVaritionView : public BootAmountView {
    Q_OBJECT

protected:
    void Choose(int bootAmount) override;
};
