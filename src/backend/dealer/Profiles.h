#pragma once

#include "backend/dealer/TableContext.h"
#include "foundation/records/PlayerDataModel.h"

// The profiles from which clients fill the seats.
namespace backend {

Account BotAccount();
Decimal BotChips(const TableLimits& limits);
// Whom a line of a hand's history stands for, by its place in the hand. All bots are the house in the books, but a
// client tells the lines apart by these ids, so each bot gets one of its own there, below 0.
QString HistoryId(AccountId account, int line);

QString ShowBanner(const Account& asker);

// What a client says it left in the bank, as far as the balance bears it out.
Decimal ClaimedBank(const RoomProperties& properties, const Decimal& balance);

// A client saves its profile as the room returns it, so what only that client reads is kept as it was sent. All that a
// table shows comes from the books, and secrets are struck out.
QString TrueProfile(const RoomProperties& sent, const Account& account, const Funds& funds, const Decimal& bank);

// Also takes up a new name or picture, and shrinks the bank to the balance.
void PublishProfile(TableContext& table, Seat& seat);
void PublishBotProfile(TableContext& table);

// A seat in a snapshot, as yet without cards.
UserData SnapshotEntry(const TableContext& table, const Seat& seat, const PhotonUserData& record);

}  // namespace backend
