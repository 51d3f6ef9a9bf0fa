#include "backend/web/Passwords.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <QStringList>
#include <memory>

namespace backend {
namespace {

constexpr int kMaxLength = 128;
constexpr int kMaxWaiting = 1024;
// Registering never fails, so without this one address could keep the queue full and everybody else out.
constexpr int kMaxWaitingByAddress = 16;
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
    const int status =
        EVP_PBE_scrypt(secret.constData(), secret.size(), reinterpret_cast<const unsigned char*>(saltBytes.constData()),
                       saltBytes.size(), std::uint64_t{1} << costLog2, kBlockSize, kLanes, kMaxMemory,
                       reinterpret_cast<unsigned char*>(key.data()), key.size());
    if (status != 1) return std::nullopt;
    return QStringList{"scrypt", QString::number(costLog2), salt, key.toHex()}.join(':');
}

bool EqualInConstantTime(const QString& one, const QString& other) {
    return one.size() == other.size() && CRYPTO_memcmp(one.data(), other.data(), one.size() * sizeof(QChar)) == 0;
}

}  // namespace

std::optional<QString> Passwords::Objection(const QString& password) {
    if (password.isEmpty()) return "Password should not be empty";
    if (password.size() > kMaxLength) return QString("Password can have at most %1 characters").arg(kMaxLength);
    return std::nullopt;
}

bool Passwords::IsBusy(const QString& address) const {
    return waiting_ >= kMaxWaiting || waitingByAddress_.value(address) >= kMaxWaitingByAddress;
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

void Passwords::Run(const QString& address, std::function<std::optional<QString>()> work, Done done) {
    ++waiting_;
    ++waitingByAddress_[address];
    const auto result = std::make_shared<std::optional<QString>>();
    runtime_.workers.Run([result, work = std::move(work)] { *result = work(); },
                         [this, address, result, done = std::move(done)] {
                             --waiting_;
                             if (--waitingByAddress_[address] == 0) waitingByAddress_.remove(address);
                             done(*result);
                         });
}

}  // namespace backend
