#include "backend/web/Passwords.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <memory>

#include "foundation/cipher/Crypto.h"

namespace backend {
namespace {

constexpr int kMaxLength = 128;
constexpr int kMaxWaiting = 1024;
// Registering never fails, so without this one address could keep the queue full and everybody else out.
constexpr int kMaxWaitingByAddress = 16;
// As many as the workers have threads, so that the choice of the next hash is made here.
constexpr int kMaxRunning = 2;
// A hash counts half as much against its address after this long.
constexpr double kUsageHalfLifeMs = 60'000;
// Less than this is as good as none.
constexpr double kForgottenUsage = 0.01;
constexpr int kMaxCostLog2 = 20;
constexpr int kBlockSize = 8;
constexpr int kLanes = 1;
constexpr int kKeyBytes = 32;
constexpr std::uint64_t kMaxMemory = std::uint64_t{2} << 30;

// "scrypt:COST:SALT:KEY"
std::optional<QString> Scrypt(const QString& password, int costLog2, const QString& salt) {
    if (costLog2 < 1 || costLog2 > kMaxCostLog2) return std::nullopt;
    const QByteArray secret = password.toUtf8();
    const QByteArray saltBytes = salt.toLatin1();
    QByteArray key(kKeyBytes, '\0');
    const int status = OpenSsl::Get().EVP_PBE_scrypt(
        secret.constData(), secret.size(), reinterpret_cast<const unsigned char*>(saltBytes.constData()),
        saltBytes.size(), std::uint64_t{1} << costLog2, kBlockSize, kLanes, kMaxMemory,
        reinterpret_cast<unsigned char*>(key.data()), key.size());
    if (status != 1) return std::nullopt;
    return QStringList{"scrypt", QString::number(costLog2), salt, key.toHex()}.join(':');
}

bool EqualInConstantTime(const QString& one, const QString& other) {
    return one.size() == other.size() &&
           OpenSsl::Get().CRYPTO_memcmp(one.data(), other.data(), one.size() * sizeof(QChar)) == 0;
}

}  // namespace

std::optional<QString> Passwords::Objection(const QString& password) {
    if (password.isEmpty()) return "Password should not be empty";
    if (password.size() > kMaxLength) return QString("Password can have at most %1 characters").arg(kMaxLength);
    return std::nullopt;
}

// An address with nothing waiting always gets one in, or a flood from a few hundred addresses would keep out everybody
// else; so there are never more waiting than the total and one for each connected address.
bool Passwords::IsBusy(const QString& address) const {
    const auto queue = queues_.find(address);
    if (queue == queues_.end()) return false;
    return waiting_ >= kMaxWaiting || std::ssize(queue->second) >= kMaxWaitingByAddress;
}

void Passwords::Hash(const QString& address, const QString& password, Done done) {
    Run(
        address, [password, cost = costLog2_, salt = runtime_.random.Token()] { return Scrypt(password, cost, salt); },
        std::move(done));
}

void Passwords::Verify(const QString& address, const QString& password, const QString& hash, Done done) {
    Run(
        address,
        [password, hash] {
            const auto computed = Scrypt(password, hash.section(':', 1, 1).toInt(), hash.section(':', 2, 2));
            return computed && EqualInConstantTime(*computed, hash) ? computed : std::nullopt;
        },
        std::move(done));
}

void Passwords::Run(const QString& address, Work work, Done done) {
    ++waiting_;
    queues_[address].push_back({std::move(work), std::move(done), arrivals_++});
    StartNext();
}

void Passwords::StartNext() {
    if (running_ >= kMaxRunning || queues_.empty()) return;
    const auto priority = [this](const auto& queue) {
        return std::pair(UsageOf(queue.first), queue.second.front().number);
    };
    const auto next = std::ranges::min_element(queues_, {}, priority);
    const QString address = next->first;
    Job job = std::move(next->second.front());
    next->second.pop_front();
    if (next->second.empty()) queues_.erase(next);
    --waiting_;
    ++running_;
    usage_[address] = {UsageOf(address) + 1, runtime_.scheduler.Now()};
    ForgetLongServed();

    const auto result = std::make_shared<std::optional<QString>>();
    runtime_.workers.Run([result, work = std::move(job.work)] { *result = work(); },
                         [this, result, done = std::move(job.done)] {
                             --running_;
                             StartNext();
                             done(*result);
                         });
}

double Passwords::UsageOf(const QString& address) const {
    const auto found = usage_.constFind(address);
    if (found == usage_.cend()) return 0;
    const auto age = static_cast<double>((runtime_.scheduler.Now() - found->at).count());
    return found->hashes * std::exp2(-age / kUsageHalfLifeMs);
}

void Passwords::ForgetLongServed() {
    usage_.removeIf(
        [&](const auto& entry) { return UsageOf(entry.key()) < kForgottenUsage && !queues_.contains(entry.key()); });
}

}  // namespace backend
