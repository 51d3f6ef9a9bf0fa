/*
 * Turns a finished hand into ledger postings and history rows, and reads those rows back. Settle
 * writes the hand, its lines and the ledger transfer in one transaction, so money and history
 * cannot disagree. The readers rely on what it stored: a line's account decides whose history the
 * hand belongs to, and its position keeps the seats in order.
 */
#include "backend/store/Hands.h"

namespace backend {
namespace {

// Both follow the order of their table's columns.
HandRecord ReadHand(Database::Row row) {
    return {row.Integer(), row.Text(), row.Text(), row.Text(), row.Text(), row.Amount()};
}

// Leaves the last two columns unread, the hand's id and the position. Braces evaluate left to
// right, so the reads must stay in column order.
HandLine ReadLine(Database::Row row) {
    return {row.Integer(), row.Text(), row.Text(),   row.Text(),   row.Text(),
            row.Text(),    row.Text(), row.Amount(), row.Amount(), row.Integer()};
}

// Say A bets 100 and spends 2 hammers, and B bets 100 and wins 200: A gets -100 chips and -2
// hammers, B +100 chips, the house +2 hammers. Chips sum to zero only if bets equal winnings,
// which Post insists on.
Ledger::Changes ChangesOf(const HandRecord& hand) {
    Ledger::Changes changes;
    for (const HandLine& line : hand.lines) {
        // Adds rather than assigns, because several bots share the house's entry.
        changes[line.account] = changes[line.account] + Funds{line.won - line.bet, -line.hammersSpent};
        changes[kHouse].hammers += line.hammersSpent;
    }
    return changes;
}

}  // namespace

std::int64_t Hands::Settle(const HandRecord& hand, Escrow& escrow) {
    // Must come first, because Post counts only chips outside escrow: with 400 of 500 chips held,
    // a loss of 400 would be refused.
    escrow.Release();
    return database_.Atomically([&] {
        const std::int64_t id = database_.Insert(
            "INSERT INTO hands (room_name, room_type, game_type, joker_card, pot) VALUES (?, ?, ?, ?, ?)",
            {hand.roomName, hand.roomType, hand.gameType, hand.jokerCard, hand.pot});
        std::int64_t position = 0;
        for (const HandLine& line : hand.lines) {
            database_.Execute("INSERT INTO hand_lines VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                              {line.account, line.name, line.picture, line.cards, line.finalCards, line.status,
                               line.cardSeen, line.bet, line.won, line.hammersSpent, id, position++});
        }
        // Without a once key, anything but Done means NotEnough.
        if (ledger_.Post(QString("Hand %1").arg(id), ChangesOf(hand)) != Posting::Done) {
            throw StoreError("ledger: a player cannot cover the hand");
        }
        return id;
    });
}

// If 8 of the latest 50 hands were in the room, 8 come back, however many older ones it saw.
std::vector<std::int64_t> Hands::IdsOf(AccountId player, const QString& roomName) {
    // The room is looked for among the latest hands only, so a long career costs no more than a short one.
    return database_.Select(
        "SELECT id FROM hands WHERE ?2 IN ('', room_name) AND id IN "
        "(SELECT hand FROM hand_lines WHERE account = ?1 AND account != 0 ORDER BY hand DESC LIMIT ?3) "
        "ORDER BY id DESC",
        {player, roomName, kHistoryLength}, &Database::Row::Integer);
}

std::vector<ActorGameHistory> Hands::GamesOf(AccountId player, const QString& roomName) {
    // One query, because a player may ask for this as often as for anything else.
    return database_.Select(
        "SELECT id, game_type, room_name, room_type, pot, cards, bet, won FROM hands JOIN "
        "(SELECT * FROM hand_lines WHERE account = ?1 AND account != 0 ORDER BY hand DESC LIMIT ?3) ON hand = id "
        "WHERE ?2 IN ('', room_name) ORDER BY id DESC",
        {player, roomName, kHistoryLength}, [player](Database::Row row) {
            return ActorGameHistory{.DbUserId = QString::number(player),
                                    .GameId = QString::number(row.Integer()),
                                    .GameType = row.Text(),
                                    .RoomName = row.Text(),
                                    .RoomType = row.Text(),
                                    .PotValue = row.Amount(),
                                    .Cards = row.Text(),
                                    .TotalBet = row.Amount(),
                                    .TotalWin = row.Amount()};
        });
}

std::optional<HandRecord> Hands::Find(std::int64_t id, AccountId player) {
    auto hand = database_.SelectOne("SELECT * FROM hands WHERE id = ?", {id}, ReadHand);
    if (!hand) return std::nullopt;
    hand->lines = database_.Select("SELECT * FROM hand_lines WHERE hand = ? ORDER BY position", {id}, ReadLine);
    // An outsider gets the same answer as for an unknown id.
    if (std::ranges::count(hand->lines, player, &HandLine::account) == 0) return std::nullopt;
    return hand;
}

}  // namespace backend
