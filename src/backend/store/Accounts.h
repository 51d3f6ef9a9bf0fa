#pragma once

#include "backend/store/Account.h"
#include "backend/store/Database.h"

namespace backend {

// Who the players are and how they prove it. Device ids and session keys open an account, so only digests are kept.
class Accounts {
public:
    Accounts(Database& database, const WallClock& now) : database_(database), now_(now) {}

    // Fills in the id, the referral code, the date and, where they are missing, a name and a picture.
    Account Create(Account account, const QString& deviceId = {});
    // Saves the members that can change: name, picture, email, socialId, deviceType and pushToken.
    void Update(const Account& account);

    std::optional<Account> Find(AccountId id);
    std::optional<Account> FindByUserName(const QString& userName);
    std::optional<Account> FindBySocialId(const QString& socialId);
    std::optional<Account> FindByReferralCode(const QString& code);
    std::optional<Account> FindPractice(const QString& deviceId);

    QString PasswordHash(AccountId id);
    void SetPasswordHash(AccountId id, const QString& hash);

    bool IsDevice(AccountId id, const QString& deviceId);
    void SetDevice(AccountId id, const QString& deviceId);

    // Returns a new session key; the one before it stops working.
    QString StartSession(AccountId id);
    bool IsSession(AccountId id, const QString& sessionKey);

    // Replaces the account's earlier upload, and makes the new one its picture.
    void SaveUpload(AccountId id, const QByteArray& jpeg);
    std::optional<QByteArray> FindUpload(const QString& picture);

private:
    QString UnusedReferralCode();

    Database& database_;
    const WallClock& now_;
};

}  // namespace backend
