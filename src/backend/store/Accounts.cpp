/*
 * Stores accounts with their device keys and uploaded pictures, and answers the lookups that
 * logins and profiles need. Device ids, device keys and session keys pass through Digest both when
 * stored and when compared, so a lookup matches digest against digest. Whole accounts come back
 * through ReadAccount, which relies on the column order of SELECT *. Writes that belong together
 * share one transaction, which inner calls such as Update and SetDevice join.
 */
#include "backend/store/Accounts.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>

#include "backend/runtime/Random.h"
#include "backend/store/Names.h"

namespace backend {
namespace {

// With 31 letters to choose from, six places give 31^6, about 887 million codes, so a second draw
// in UnusedReferralCode is rare.
constexpr int kReferralCodeLength = 6;
constexpr QStringView kUnmistakableLetters = u"ABCDEFGHJKMNPQRSTUVWXYZ23456789";
// A phone, a tablet, a computer at home and one at work, and some to spare.
constexpr int kDeviceKeysByAccount = 8;
// In seconds: 90 days are 7,776,000. KeepDeviceKey starts the count again whenever the key is
// used, so only disuse ends it.
constexpr Timestamp kDeviceKeyLife = std::int64_t{90} * 24 * 60 * 60;

// Enough for secrets that are too long to guess; a password needs a slow hash.
QString Digest(const QString& secret) {
    return QCryptographicHash::hash(secret.toUtf8(), QCryptographicHash::Sha256).toHex();
}

// Reversing it needs the key, a long random secret that the books keep only as a digest; so a fast digest is as safe
// here as a slow hash.
QString PasswordCheck(const QString& deviceKey, const QString& password) {
    return QMessageAuthenticationCode::hash(password.toUtf8(), deviceKey.toUtf8(), QCryptographicHash::Sha256).toHex();
}

// Follows the order of the table's columns.
Account ReadAccount(Database::Row row) {
    // Braces evaluate their initialisers from left to right, and each Row call moves on by one
    // column. A column added to the table before created_at would shift the members after it
    // without an error. A NULL text, such as a missing user name, reads as an empty string.
    return {.id = row.Integer(),
            .practice = row.Integer() != 0,
            .userName = row.Text(),
            .name = row.Text(),
            .picture = row.Text(),
            .email = row.Text(),
            .socialId = row.Text(),
            .deviceType = row.Text(),
            .pushToken = row.Text(),
            .referralCode = row.Text(),
            .createdAt = row.Integer()};
}

}  // namespace

Account Accounts::Create(Account account, const QString& deviceId) {
    // The transaction holds the write lock from the start, so no other connection can take the
    // referral code between its check and the insert, and a failure leaves no half-filled account.
    return database_.Atomically([&] {
        account.referralCode = UnusedReferralCode();
        account.createdAt = now_();
        // NULLIF turns a missing user name into NULL, which no = comparison matches, so
        // FindByUserName passes over such accounts.
        account.id = database_.Insert(
            "INSERT INTO accounts (practice, user_name, name_key, referral_code, created_at) "
            "VALUES (?, NULLIF(?, ''), NULLIF(?, ''), ?, ?)",
            {std::int64_t{account.practice}, account.userName, NameKey(account.userName), account.referralCode,
             account.createdAt});
        // The default name and picture are made from the id, which exists only after the insert.
        if (account.name.isEmpty()) account.name = "Guest " + account.UserId();
        // Subtracting 1 before the remainder and adding it after keeps the number between 1 and
        // kAvatarCount: id 1 gets 1, id kAvatarCount gets the last, and the next id gets 1 again.
        if (account.picture.isEmpty()) account.picture = AvatarPicture((account.id - 1) % kAvatarCount + 1);
        // Besides the defaults, this stores the email, social id, device type and push token,
        // which the insert leaves out.
        Update(account);
        if (!deviceId.isEmpty()) SetDevice(account.id, deviceId);
        return account;
    });
}

void Accounts::Update(const Account& account) {
    database_.Execute(
        "UPDATE accounts SET name = ?, picture = ?, email = ?, social_id = NULLIF(?, ''), device_type = ?, "
        "push_token = ? WHERE id = ?",
        {account.name, account.picture, account.email, account.socialId, account.deviceType, account.pushToken,
         account.id});
}

std::optional<Account> Accounts::Find(AccountId id) {
    return database_.SelectOne("SELECT * FROM accounts WHERE id = ?", {id}, ReadAccount);
}

std::optional<Account> Accounts::FindByUserName(const QString& userName) {
    // The first sort term is 1 for a match on user_name and 0 for a match on the key alone, so
    // DESC puts the former first. If "Ann" has id 9 and id 4 shares only its key, asking for "Ann"
    // gives 9.
    return database_.SelectOne(
        "SELECT * FROM accounts WHERE user_name = ?1 OR name_key = ?2 ORDER BY user_name = ?1 DESC, id LIMIT 1",
        {userName, NameKey(userName)}, ReadAccount);
}

std::optional<Account> Accounts::FindBySocialId(const QString& socialId) {
    return database_.SelectOne("SELECT * FROM accounts WHERE social_id = ?", {socialId}, ReadAccount);
}

std::optional<Account> Accounts::FindByReferralCode(const QString& code) {
    return database_.SelectOne("SELECT * FROM accounts WHERE referral_code = ?", {code}, ReadAccount);
}

std::optional<Account> Accounts::FindPractice(const QString& deviceId) {
    return database_.SelectOne("SELECT * FROM accounts WHERE practice AND device_digest = ?", {Digest(deviceId)},
                               ReadAccount);
}

QString Accounts::PasswordHash(AccountId id) {
    // An unknown id and an account without a password both give an empty string, so the caller
    // cannot tell them apart.
    return database_.SelectOne("SELECT password_hash FROM accounts WHERE id = ?", {id}, &Database::Row::Text)
        .value_or(QString());
}

void Accounts::SetPasswordHash(AccountId id, const QString& hash) {
    // The two statements must commit together: a key left behind would still prove its device, and
    // its password_check would still match the old password.
    database_.Atomically([&] {
        database_.Execute("UPDATE accounts SET password_hash = ? WHERE id = ?", {hash, id});
        database_.Execute("DELETE FROM device_keys WHERE account = ?", {id});
    });
}

Accounts::DeviceProof Accounts::ProveDevice(AccountId id, const QString& deviceKey, const QString& password) {
    if (deviceKey.isEmpty()) return DeviceProof::kNone;
    // A key last used exactly kDeviceKeyLife ago has expired, in agreement with the <= that
    // deletes old keys in KeepDeviceKey.
    const auto check =
        database_.SelectOne("SELECT password_check FROM device_keys WHERE digest = ? AND account = ? AND used_at > ?",
                            {Digest(deviceKey), id, now_() - kDeviceKeyLife}, &Database::Row::Text);
    if (!check) return DeviceProof::kNone;
    return *check == PasswordCheck(deviceKey, password) ? DeviceProof::kAndPassword : DeviceProof::kDevice;
}

QString Accounts::KeepDeviceKey(AccountId id, const QString& deviceKey, const QString& password) {
    // A key with another password's check still counts as known: it stays, and its check is
    // rewritten for the new password. An expired key, or one of another account, gives way to a
    // fresh token, so a client cannot pick its own.
    const bool known = ProveDevice(id, deviceKey, password) != DeviceProof::kNone;
    const QString key = known ? deviceKey : SecureRandom().Token();
    const Timestamp now = now_();
    // The key just written is left out of the ranking, and the limit of 8 - 1 = 7 spares the most
    // recently used others; a ninth key therefore pushes out the one longest unused.
    database_.Atomically([&] {
        database_.Execute("REPLACE INTO device_keys (digest, account, password_check, used_at) VALUES (?, ?, ?, ?)",
                          {Digest(key), id, PasswordCheck(key, password), now});
        // The one just kept stays, whichever others were used in the same second.
        database_.Execute(
            "DELETE FROM device_keys WHERE account = ?1 AND digest != ?2 AND digest NOT IN "
            "(SELECT digest FROM device_keys WHERE account = ?1 AND digest != ?2 ORDER BY used_at DESC LIMIT ?3)",
            {id, Digest(key), std::int64_t{kDeviceKeysByAccount - 1}});
        // This clears expired keys of every account, so those of players who stay away go too.
        database_.Execute("DELETE FROM device_keys WHERE used_at <= ?", {now - kDeviceKeyLife});
    });
    return key;
}

bool Accounts::IsDevice(AccountId id, const QString& deviceId) {
    return database_.Exists("SELECT 1 FROM accounts WHERE id = ? AND device_digest = ?", {id, Digest(deviceId)});
}

void Accounts::SetDevice(AccountId id, const QString& deviceId) {
    // An account has a single device digest, so the device set before stops matching in IsDevice
    // and FindPractice.
    database_.Execute("UPDATE accounts SET device_digest = ? WHERE id = ?", {Digest(deviceId), id});
}

QString Accounts::StartSession(AccountId id) {
    const QString key = SecureRandom().Token();
    // Only the digest is stored, so the key cannot be read back later and the caller must pass on
    // the returned one.
    database_.Execute("UPDATE accounts SET session_digest = ? WHERE id = ?", {Digest(key), id});
    return key;
}

bool Accounts::IsSession(AccountId id, const QString& sessionKey) {
    return database_.Exists("SELECT 1 FROM accounts WHERE id = ? AND session_digest = ?", {id, Digest(sessionKey)});
}

void Accounts::SaveUpload(AccountId id, const QByteArray& jpeg) {
    // A new name every time, because clients cache pictures by address.
    const QString picture = "/pictures/" + SecureRandom().Token() + ".jpg";
    database_.Atomically([&] {
        database_.Execute("REPLACE INTO uploads (account, picture, jpeg) VALUES (?, ?, ?)", {id, picture, jpeg});
        database_.Execute("UPDATE accounts SET picture = ? WHERE id = ?", {picture, id});
    });
}

std::optional<QByteArray> Accounts::FindUpload(const QString& picture) {
    // Matches the whole address as SaveUpload built it, with "/pictures/" and ".jpg".
    return database_.SelectOne("SELECT jpeg FROM uploads WHERE picture = ?", {picture}, &Database::Row::Bytes);
}

QString Accounts::UnusedReferralCode() {
    for (;;) {
        QString code(kReferralCodeLength, ' ');
        for (QChar& letter : code) letter = kUnmistakableLetters[SecureRandom().Below(kUnmistakableLetters.size())];
        if (!FindByReferralCode(code)) return code;
    }
}

}  // namespace backend
