#pragma once

#include "backend/store/Account.h"
#include "backend/store/Database.h"

namespace backend {

struct PrivateTable {
    QString code;  // six digits
    AccountId owner = kHouse;
    std::int64_t boot = 0;  // 0 until the owner has opened the room
    QString variation;      // the lobby's variation key; likewise

    // The table's number, which is also its room's name.
    QString Number() const;
};

// The private tables that have been handed out, and who may sit at each.
class PrivateTables {
public:
    // Older ones are dropped, which keeps codes scarce enough to be hard to guess.
    static constexpr int kTablesPerOwner = 5;
    static constexpr Timestamp kLifeSeconds = 7 * 24 * 60 * 60;

    PrivateTables(Database& database, const WallClock& now) : database_(database), now_(now) {}

    PrivateTable Create(AccountId owner);
    std::optional<PrivateTable> FindByCode(const QString& code);
    std::optional<PrivateTable> FindByNumber(const QString& number);

    // Fixes the boot. False if it is fixed already or out of range.
    bool Open(const PrivateTable& table, std::int64_t boot);
    // Fixes the variation unless it is fixed already, and returns the one that holds.
    QString KeepVariation(const PrivateTable& table, const QString& variation);

    void Admit(const PrivateTable& table, AccountId player);
    bool IsAdmitted(const PrivateTable& table, AccountId player);

private:
    Database& database_;
    const WallClock& now_;
};

}  // namespace backend
