#pragma once

#include "platform/engine/SceneComponent.h"

// Readies the lobby's amount field whenever the withdrawal form opens.
class WithDrawalPopUp : public SceneComponent {
    Q_OBJECT

protected:
    void OnEnable() override;
    void OnStart() override;
};

// The same under a second name, for a second form.
class WithdrawalPopUp1 : public WithDrawalPopUp {
    Q_OBJECT
};
