#pragma once

#include <QHash>
#include <memory>
#include <optional>

#include "backend/net/ClientAddresses.h"
#include "backend/rooms/Limits.h"

namespace backend {

// Every socket, a room's or a plain HTTP one, takes a file descriptor, of which the process may hold only so many. Out
// of them the server could accept nobody, not even to say why, and newcomers would wait in silence. So the budget stops
// short of the limit, and what is left over tells those past a bound why they are turned away.
class SocketBudget : public std::enable_shared_from_this<SocketBudget> {
public:
    enum class Verdict {
        Served,
        Full,     // the budget is spent
        Crowded,  // the peer holds too many connections that have not become room connections
    };

    // A socket's place, given back when it closes.
    class Ticket {
    public:
        Ticket(Ticket&& other) noexcept;
        Ticket& operator=(Ticket&&) = delete;
        ~Ticket();

        Verdict Outcome() const { return verdict_; }
        // A room connection is no newcomer, and no longer counts against its peer.
        void Upgraded();

    private:
        friend SocketBudget;
        Ticket(std::shared_ptr<SocketBudget> budget, Verdict verdict, QString waitingKey);

        std::shared_ptr<SocketBudget> budget_;
        Verdict verdict_;
        QString waitingKey_;
    };

    // Within the process's descriptor limit. Throws StartError when it leaves no room for a player.
    SocketBudget(const Limits& limits, ClientAddresses addresses);

    // None when not even a refusal fits: the socket is then closed unheard.
    std::optional<Ticket> Admit(const asio::ip::address& peer);

    const ClientAddresses& Addresses() const { return addresses_; }

private:
    std::size_t& CountOf(Verdict verdict) { return verdict == Verdict::Served ? served_ : refusing_; }

    ClientAddresses addresses_;
    std::size_t maxServed_;
    std::size_t maxRefusing_;
    std::size_t waitingByAddress_;
    std::size_t served_ = 0;
    std::size_t refusing_ = 0;
    QHash<QString, std::size_t> waiting_;
};

}  // namespace backend
