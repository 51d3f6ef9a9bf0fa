#pragma once

#include "table/seats/PlayerController.h"

// The seat of the player who holds the handset.
class MyPlayerController : public PlayerController {
    Q_OBJECT

public:
    // Posted when the player asks to see the cards. They turn only once the room has been told.
    static inline const QString CARD_SEE = QStringLiteral("PlayerController.CardSee");

    // Both also go into the saved player data.
    void SetScore(const Decimal& Score) override;
    void SetHammers(std::int64_t hammers) override;

    void Vibrate() override;
    void TimeRunningOut() override;
    void SeeCard() override;
    void SeeCardJoker() override;
    void ShowCardWithNumber();

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    bool IsOwnSeat() const override { return true; }
};
