#pragma once

#include <QString>
#include <optional>

#include "foundation/records/GameType.h"

// What the name of a public lobby says about its tables: "normal_table11500Practice".
struct PublicLobby {
    GameType kind = GameType::NONE;
    int boot = 0;  // 0 where the name gives none
    bool practice = false;

    // None for a name that is no public lobby's.
    static std::optional<PublicLobby> Parse(const QString& name);
    // It names no kind and no boot for a kind of table that has no public lobby.
    QString Name() const;
};
