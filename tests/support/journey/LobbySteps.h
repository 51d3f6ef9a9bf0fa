#pragma once

#include "foundation/records/GameType.h"
#include "support/journey/Journey.h"

// A player's ways through the lobby, by clicks.

// Waits for the player's data and collects every reward that comes up. A new account is left with 57,500 chips and 65
// hammers, and no popup will interrupt it.
void SettleLobby(Journey& journey);

// Sets the player's chips on the server, and waits until the header shows them.
void SetChips(Journey& journey, const Decimal& chips);

// Taps a public table on the open tab. The boot is for NORMAL_TABLE and VARIATION.
void ChooseTable(Journey& journey, GameType kind, int boot = 100);

// These settle the lobby first, and return when the table scene is up.
void GoToTable(Journey& journey, GameType kind = GameType::NORMAL_TABLE, int boot = 100);
// Returns the table's code.
QString CreatePrivateTable(Journey& journey, int boot = 100);
void JoinPrivateTable(Journey& journey, const QString& code);
