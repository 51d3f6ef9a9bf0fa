#pragma once

#include "backend/store/Ledger.h"

namespace backend {

struct InboxMessage {
    std::int64_t id = 0;
    QString text;
    Funds reward;
};

class Inbox {
public:
    Inbox(Database& database, Ledger& ledger) : database_(database), ledger_(ledger) {}

    void Send(AccountId to, const QString& text, const Funds& reward);
    // Newest first.
    std::vector<InboxMessage> Unread(AccountId player);
    // Takes the message out and pays its reward, which is returned. None if the player has no such message.
    std::optional<Funds> Read(AccountId player, std::int64_t messageId);

private:
    Database& database_;
    Ledger& ledger_;
};

}  // namespace backend
