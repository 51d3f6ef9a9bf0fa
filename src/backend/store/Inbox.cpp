/*
 * Keeps messages whose rewards are only promises until they are read: Send moves no funds, and
 * Read pays from the house while it deletes the message.
 */
#include "backend/store/Inbox.h"

namespace backend {
namespace {

InboxMessage ReadMessage(Database::Row row) {
    return {row.Integer(), row.Text(), {row.Amount(), row.Integer()}};
}

}  // namespace

void Inbox::Send(AccountId to, const QString& text, const Funds& reward) {
    database_.Execute("INSERT INTO inbox (account, text, chips, hammers) VALUES (?, ?, ?, ?)",
                      {to, text, reward.chips, reward.hammers});
}

std::vector<InboxMessage> Inbox::Unread(AccountId player) {
    constexpr int kPageLength = 50;
    // Older messages come into view as newer ones are read and deleted.
    return database_.Select("SELECT id, text, chips, hammers FROM inbox WHERE account = ? ORDER BY id DESC LIMIT ?",
                            {player, kPageLength}, ReadMessage);
}

std::optional<Funds> Inbox::Read(AccountId player, std::int64_t messageId) {
    return database_.Atomically([&]() -> std::optional<Funds> {
        // One statement checks the owner and takes the message, so a second read finds nothing to
        // pay. Sharing a transaction with the payment keeps a failed payment from losing the
        // message.
        const auto message =
            database_.SelectOne("DELETE FROM inbox WHERE id = ? AND account = ? RETURNING id, text, chips, hammers",
                                {messageId, player}, ReadMessage);
        if (!message) return std::nullopt;
        ledger_.Pay(player, message->reward, "Inbox reward");
        return message->reward;
    });
}

}  // namespace backend
