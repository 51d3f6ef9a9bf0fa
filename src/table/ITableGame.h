#pragma once

#include "foundation/records/GameType.h"
#include "foundation/records/TableRules.h"
#include "platform/engine/Event.h"

class PlayerController;

// The in-room controller, as the table screen reaches it: the component on the screen's own object that derives from
// this.
class ITableGame {
public:
    using TableRulesEvent = Event<const TableRules&>;
    static inline TableRulesEvent TableRulesEventer;

    virtual GameType TableKind() const = 0;
    virtual void SetTableKind(GameType kind) = 0;
    virtual PlayerController* SeatAt(int globalPosition) = 0;
    virtual void getplayergamehistoryRPC() = 0;
    // The turn states of the six other seats. Each is made again on its next use.
    virtual void DestroyTurnStates() = 0;

protected:
    ~ITableGame() = default;
};
