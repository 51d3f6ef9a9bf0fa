/*
 * Tracks the running hand and turns it into JSON and back. Each turn set is appended to
 * PlayersTurns, from which the previous turn and the blind limit are worked out, and Reset empties
 * that list for the next hand.
 */
#include "foundation/records/TeenPattiGame.h"

#include <algorithm>

void TeenPattiGame::SetPlayerTurnPosition(int position) {
    PlayerTurnPosition = position;
    PlayersTurns.push_back(position);
}

int TeenPattiGame::GetLastPlayerTurnPosition() const {
    // After turns 2 and 3 this gives 2; with fewer than two turns there is no earlier one.
    return PlayersTurns.size() < 2 ? -1 : PlayersTurns[PlayersTurns.size() - 2];
}

bool TeenPattiGame::MaxBlindLimitCrossed() const {
    // With MaxBlind 2 and turns 0, 1, 0, 1, 0, position 0 counts 3 and the result is true.
    return std::ranges::any_of(PlayersTurns,
                               [this](int position) { return std::ranges::count(PlayersTurns, position) > MaxBlind; });
}

void TeenPattiGame::Reset() {
    MaxBlind = -1;
    BootAmount = 0;
    MaxChaal = -1;
    MaxPot = -1;
    ChipsOnTable = 0;
    PlayerTurnPosition = -1;
    PlayerTurnData.reset();
    PreviousStack = -1;
    PreviousChaalType = NONE;
    CurrentTurnLevel = -1;
    PackedPlayerPosition = -1;
    WinnerPosition = -1;
    PlayersTurns.clear();
}

QString TeenPattiGame::Serialize() {
    // The Decimal members are not in JSON_RECORD and travel as these texts, which must be
    // refreshed before writing or old amounts would go out.
    MaxChaalStr = MaxChaal.ToString();
    MaxPotStr = MaxPot.ToString();
    ChipsOnTableStr = ChipsOnTable.ToString();
    PreviousStackStr = PreviousStack.ToString();
    return Json::Write(*this);
}

void TeenPattiGame::DeSerialize(const QString& json) {
    // Read into a separate object and copied by member: RoomName is in the text but is not taken
    // over, so this object keeps its own.
    const auto saved = Json::Read<TeenPattiGame>(json);
    MaxBlind = saved.MaxBlind;
    MaxChaal = Decimal::Parse(saved.MaxChaalStr);
    BootAmount = saved.BootAmount;
    MaxPot = Decimal::Parse(saved.MaxPotStr);
    ChipsOnTable = Decimal::Parse(saved.ChipsOnTableStr);
    PlayerTurnPosition = saved.PlayerTurnPosition;
    PreviousStack = Decimal::Parse(saved.PreviousStackStr);
    PreviousChaalType = saved.PreviousChaalType;
    CurrentTurnLevel = saved.CurrentTurnLevel;
    PackedPlayerPosition = saved.PackedPlayerPosition;
    WinnerPosition = saved.WinnerPosition;
    PlayersTurns = saved.PlayersTurns;
    DealerPos = saved.DealerPos;
    SideShowFrom = saved.SideShowFrom;
    SideShowTo = saved.SideShowTo;
}
