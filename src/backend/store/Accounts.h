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
    // The account of this name as it was stored (case-blind for ASCII, as names once were compared), or else the oldest
    // whose name has the same key (NameKey).
    std::optional<Account> FindByUserName(const QString& userName);
    std::optional<Account> FindBySocialId(const QString& socialId);
    std::optional<Account> FindByReferralCode(const QString& code);
    std::optional<Account> FindPractice(const QString& deviceId);

    QString PasswordHash(AccountId id);
    // Forgets the account's device keys, which may be a thief's.
    void SetPasswordHash(AccountId id, const QString& hash);

    // What a device key that came with a login proves of the device.
    enum class DeviceProof {
        kNone,        // not a key of this account's
        kDevice,      // the account logged in from this device, with some other password
        kAndPassword  // and with this password, so that it needs no slow hash
    };
    DeviceProof ProveDevice(AccountId id, const QString& deviceKey, const QString& password);
    // After a login with `password`: keeps the key if it is the account's, or gives a new one. A few for each account,
    // and none that has gone long unused.
    QString KeepDeviceKey(AccountId id, const QString& deviceKey, const QString& password);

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
