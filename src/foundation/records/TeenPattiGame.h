#pragma once

#include "foundation/records/PhotonUserData.h"

// The client's record of the running hand, shared by the table's states. Positions are global; -1 is none or no limit.
class TeenPattiGame {
public:
    static constexpr int BLIND = 0;
    static constexpr int SEEN = 1;
    static constexpr int NONE = -1;
    static constexpr int ACTIVE = 0;
    static constexpr int PACK = 1;
    static constexpr int GUEST = 2;

    std::int64_t MaxBlind = -1;
    QString RoomName;
    Decimal MaxChaal = -1;
    std::int64_t BootAmount = 0;
    Decimal MaxPot = -1;
    Decimal MaxAmount;
    std::optional<PhotonUserData> PlayerTurnData;
    Decimal PreviousStack = -1;
    int PreviousChaalType = NONE;
    int CurrentTurnLevel = -1;
    int PackedPlayerPosition = -1;
    int WinnerPosition = -1;
    int DealerPos = -1;
    int SideShowFrom = -1;
    int SideShowTo = -1;
    std::optional<PhotonUserData> photonUserData;  // the local player's own
    QString MaxChaalStr;
    QString MaxPotStr;
    QString ChipsOnTableStr;
    QString PreviousStackStr;

    void SetPlayerTurnPosition(int position);
    int GetPlayerTurnPosition() const { return PlayerTurnPosition; }
    // The turn before the latest.
    int GetLastPlayerTurnPosition() const;
    bool MaxBlindLimitCrossed() const;

    Decimal GetChipsOnTable() const { return ChipsOnTable; }
    void SetChipsOnTable(const Decimal& chips) { ChipsOnTable = chips; }
    void AddChips(const Decimal& chips) { ChipsOnTable += chips; }

    // Forgets the hand and its limits, but not the room, the dealer or the last side show.
    void Reset();

    QString Serialize();
    void DeSerialize(const QString& json);

private:
    Decimal ChipsOnTable;
    int PlayerTurnPosition = -1;
    std::vector<int> PlayersTurns;

    JSON_RECORD(TeenPattiGame, MaxBlind, RoomName, BootAmount, PlayerTurnPosition, PreviousChaalType, CurrentTurnLevel,
                PackedPlayerPosition, WinnerPosition, PlayersTurns, DealerPos, SideShowFrom, SideShowTo, MaxChaalStr,
                MaxPotStr, ChipsOnTableStr, PreviousStackStr)
};
