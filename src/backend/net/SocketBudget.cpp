#include "backend/net/SocketBudget.h"

#include <sys/resource.h>

#include "backend/net/HostedServer.h"

namespace backend {
namespace {

// What the server itself keeps open: the books, their log, the lock, the listener, the loop, the standard streams.
constexpr rlim_t kOwnDescriptors = 64;
// Held for those who are told that they are past a bound: a share of the limit, and some of what the server keeps for
// itself but seldom uses.
constexpr rlim_t kShareOfRefusals = 32;
constexpr rlim_t kRefusalsOfOwn = 32;
constexpr std::size_t kRefusalsWithoutLimit = 1024;

struct Fit {
    std::size_t served;
    std::size_t refusing;
};

Fit FitWithin(std::size_t wanted) {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) {
        return {wanted, kRefusalsWithoutLimit};
    }
    const rlim_t refusing = limit.rlim_cur / kShareOfRefusals;
    if (limit.rlim_cur <= kOwnDescriptors + refusing) {
        throw StartError(
            QStringLiteral("the process may open only %1 files, too few for any player").arg(limit.rlim_cur));
    }
    return {std::min<std::size_t>(wanted, limit.rlim_cur - kOwnDescriptors - refusing), refusing + kRefusalsOfOwn};
}

}  // namespace

SocketBudget::Ticket::Ticket(std::shared_ptr<SocketBudget> budget, Verdict verdict, QString waitingKey)
    : budget_(std::move(budget)), verdict_(verdict), waitingKey_(std::move(waitingKey)) {
    ++budget_->CountOf(verdict_);
    if (!waitingKey_.isEmpty()) ++budget_->waiting_[waitingKey_];
}

SocketBudget::Ticket::Ticket(Ticket&& other) noexcept
    : budget_(std::move(other.budget_)), verdict_(other.verdict_), waitingKey_(std::move(other.waitingKey_)) {}

SocketBudget::Ticket::~Ticket() {
    if (!budget_) return;
    Upgraded();
    --budget_->CountOf(verdict_);
}

void SocketBudget::Ticket::Upgraded() {
    if (waitingKey_.isEmpty()) return;
    const auto found = budget_->waiting_.find(std::exchange(waitingKey_, {}));
    if (--*found == 0) budget_->waiting_.erase(found);
}

SocketBudget::SocketBudget(const Limits& limits, ClientAddresses addresses)
    : addresses_(std::move(addresses)), waitingByAddress_(limits.waitingConnectionsByAddress) {
    const Fit fit = FitWithin(limits.connections);
    maxServed_ = fit.served;
    maxRefusing_ = fit.refusing;
}

std::optional<SocketBudget::Ticket> SocketBudget::Admit(const asio::ip::address& peer) {
    // A trusted proxy carries many clients on its connections, and the forwarded addresses come only with a request.
    QString key = addresses_.IsTrusted(peer) ? QString() : ClientKey(peer);
    Verdict verdict = Verdict::Served;
    if (served_ >= maxServed_) {
        verdict = Verdict::Full;
    } else if (!key.isEmpty() && waiting_.value(key) >= waitingByAddress_) {
        verdict = Verdict::Crowded;
    }
    if (verdict != Verdict::Served) {
        if (refusing_ >= maxRefusing_) return std::nullopt;
        key.clear();
    }
    return Ticket(shared_from_this(), verdict, std::move(key));
}

}  // namespace backend
