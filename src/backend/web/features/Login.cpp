#include <QUrl>

#include "backend/runtime/Guarded.h"
#include "backend/store/Names.h"
#include "backend/web/features/Features.h"
#include "foundation/records/ChangePasswordModel.h"

namespace backend {
namespace {

using Key = PlayerConstants;

constexpr int kMaxNameLength = 24;
constexpr int kMaxFieldLength = 512;
constexpr QChar kTokenSeparator = ':';

// Short enough for the login form's one line.
constexpr auto kTooManyAccounts = "Too many new accounts from this network. Try later.";
constexpr auto kWrongPassword = "Wrong password for this user name";

const Funds kWelcomeReward{1'000};
constexpr auto kWelcomeMessage = "Welcome to Teen Patti! Tap here for 1,000 chips on the house.";

// The client saves the name and password of every answer, so each answer gives them back.
void AnswerLogin(const Request& request, JsonUtils::UserPojo user) {
    user.IsGuest = request.Param(Key::KEY_FacebookId).isEmpty() ? "true" : "false";
    if (user.UserName.isEmpty()) user.UserName = request.Param(Key::KEY_UserName);
    user.Password = request.Param(Key::KEY_Password);
    request.AnswerRow(user);
}

void Decline(const Request& request, const QString& message) {
    AnswerLogin(request, {.LogoutMsg = message});
}

void DeclineAndCount(const Request& request, const QString& message) {
    request.web.failedLoginsByAddress.Count(request.call.address);
    Decline(request, message);
}

// The login screen waits for an answer, so a failure has to become one.
void DeclineOnFailure(const Request& request, const std::function<void()>& step) {
    if (!Guarded("a login", step)) Decline(request, kTryLater);
}

QString TooManyGuesses(Millis wait) {
    constexpr std::int64_t kLongestInSeconds = 120;
    const std::int64_t seconds = std::chrono::ceil<std::chrono::seconds>(wait).count();
    const std::int64_t minutes = std::chrono::ceil<std::chrono::minutes>(wait).count();
    const QString time = seconds == 1                   ? QString("a second")
                         : seconds <= kLongestInSeconds ? QString("%1 seconds").arg(seconds)
                                                        : QString("%1 minutes").arg(minutes);
    return "Too many wrong passwords. Try again in " + time + '.';
}

// What the bounds of a login count by: the account where there is one, so that a look-alike name counts for it too.
QString BoundKey(const QString& userName, const std::optional<Account>& account) {
    return account ? "account " + account->UserId() : "name " + NameKey(userName);
}

bool IsPlaying(const Request& request, const QString& userId) {
    const auto seat = request.web.presence.SeatOf(userId);
    return seat && seat->connected;
}

void AnswerAlreadyPlaying(const Request& request) {
    AnswerLogin(request, {.AlreadyPlaying = true,
                          .LogoutMsg = "This account is playing at a table. Leave that table first.",
                          .IsActive = true});
}

// A password login also keeps a key for the device (see Accounts::KeepDeviceKey), which the answer gives back.
void Accept(const Request& request, Account account, const QString& password = {}) {
    if (IsPlaying(request, account.UserId())) return AnswerAlreadyPlaying(request);

    account.deviceType = request.call.params.value(Key::KEY_DeviceType, account.deviceType);
    account.pushToken = request.call.params.value(Key::KEY_DeviceToken, account.pushToken);
    JsonUtils::UserPojo user = ProfileOf(request, account);
    user.DeviceId = request.Param(Key::KEY_DeviceId);
    user.SessionKey = request.store.database.Atomically([&] {
        request.store.accounts.Update(account);
        if (!password.isEmpty()) {
            user.DeviceKey =
                request.store.accounts.KeepDeviceKey(account.id, request.Param(Key::KEY_DeviceKey), password);
        }
        return request.store.accounts.StartSession(account.id);
    });
    request.call.Bind(user.UserId, user.UserId + kTokenSeparator + user.SessionKey);
    AnswerLogin(request, user);
}

Account Register(Store& store, const Account& details, const QString& deviceId, const QString& passwordHash = {}) {
    return store.database.Atomically([&] {
        const Account account = store.OpenAccount(details, deviceId);
        store.accounts.SetPasswordHash(account.id, passwordHash);
        store.inbox.Send(account.id, kWelcomeMessage, kWelcomeReward);
        return account;
    });
}

bool IsFitName(const QString& name) {
    const auto isUnfit = [](char32_t letter) { return !QChar::isPrint(letter); };
    return !name.isEmpty() && name.size() <= kMaxNameLength && std::ranges::none_of(name.toUcs4(), isUnfit);
}

QString HashOf(Store& store, const std::optional<Account>& account) {
    return account ? store.accounts.PasswordHash(account->id) : QString();
}

// After a login that was checked by its hash, which forgets the tries: the owner's own mistakes, typically.
void Succeed(const Request& request, const Account& account, const QString& attemptKey) {
    request.web.loginsByName.Forget(attemptKey);
    request.web.guessesByName.Succeeded(BoundKey(account.userName, account));
    Accept(request, account, request.Param(Key::KEY_Password));
}

void CheckPassword(const Request& request, const QString& userName, const QString& attemptKey) {
    const QString knownHash = HashOf(request.store, request.store.accounts.FindByUserName(userName));
    const auto finish = [=](const std::optional<QString>& hash) {
        const auto account = request.store.accounts.FindByUserName(userName);
        // The name was taken, or its password changed, while the hash was being computed.
        if (HashOf(request.store, account) != knownHash) return CheckPassword(request, userName, attemptKey);
        if (!hash) return DeclineAndCount(request, account ? kWrongPassword : kTryLater);
        if (account) {
            request.web.hashedLoginsByAccount.Take(BoundKey(userName, account));
            return Succeed(request, *account, attemptKey);
        }
        if (!request.web.newAccountsByAddress.Take(request.call.address)) return Decline(request, kTooManyAccounts);
        Succeed(request, Register(request.store, {.userName = userName, .name = userName}, {}, *hash), attemptKey);
    };
    const auto done = [=](const std::optional<QString>& hash) { DeclineOnFailure(request, [&] { finish(hash); }); };

    const QString password = request.Param(Key::KEY_Password);
    if (knownHash.isEmpty()) {
        request.web.passwords.Hash(request.call.address, password, done);
    } else {
        request.web.passwords.Verify(request.call.address, password, knownHash, done);
    }
}

// Why a login that must be checked by its hash may not be now, if it may not. Counted before the outcome is known, or
// guesses sent all at once would all be tried. By address and name, so that nobody can lock another player out; by
// name alone with a delay that ends, for guesses from many addresses; and by account, so that correct logins too take
// only a fair share of the hashing.
std::optional<QString> Bound(const Request& request, const QString& userName, const std::optional<Account>& account,
                             bool knownDevice) {
    WebContext& web = request.web;
    const QString& address = request.call.address;
    const QString boundKey = BoundKey(userName, account);
    const QString attemptKey = address + ' ' + boundKey;
    if (web.failedLoginsByAddress.IsExhausted(address)) return kTooManyAttempts;
    if (web.passwords.IsBusy(address)) return kTryLater;
    if (web.loginsByName.IsExhausted(attemptKey)) return kTooManyAttempts;
    if (account && web.hashedLoginsByAccount.IsExhausted(boundKey)) return kTooManyAttempts;
    if (const Millis wait = web.guessesByName.WaitFor(boundKey); wait > Millis(0) && !knownDevice) {
        // A refused try costs its address as a checked one does, or polling would cost nothing.
        web.loginsByName.Count(attemptKey);
        web.failedLoginsByAddress.Count(address);
        return TooManyGuesses(wait);
    }
    // Said before the password is hashed, though only the registration itself takes from the allowance.
    if (!account && web.newAccountsByAddress.IsExhausted(address)) return kTooManyAccounts;
    web.loginsByName.Count(attemptKey);
    if (!knownDevice) web.guessesByName.Count(boundKey);
    return std::nullopt;
}

void LogInWithPassword(const Request& request) {
    const QString userName = request.Param(Key::KEY_UserName).simplified();
    if (!IsFitName(userName))
        return Decline(request, QString("UserName must have 1 to %1 characters").arg(kMaxNameLength));
    const QString password = request.Param(Key::KEY_Password);
    if (const auto objection = Passwords::Objection(password)) return Decline(request, *objection);

    // A device from which the account has logged in goes past every bound with its key, and needs no slow hash while
    // the password is the one it logged in with then.
    using Proof = Accounts::DeviceProof;
    const auto account = request.store.accounts.FindByUserName(userName);
    const Proof proof =
        account ? request.store.accounts.ProveDevice(account->id, request.Param(Key::KEY_DeviceKey), password)
                : Proof::kNone;
    // Strangers' tries stay counted: they are not the owner's.
    if (proof == Proof::kAndPassword) return Accept(request, *account, password);
    if (const auto refusal = Bound(request, userName, account, proof == Proof::kDevice)) {
        return Decline(request, *refusal);
    }
    CheckPassword(request, userName, request.call.address + ' ' + BoundKey(userName, account));
}

void LogInToPractise(const Request& request, const QString& deviceId) {
    if (const auto account = request.store.accounts.FindPractice(deviceId)) return Accept(request, *account);
    if (!request.web.newPracticeAccountsByAddress.Take(request.call.address)) return Decline(request, kTooManyAccounts);
    Accept(request, Register(request.store, {.practice = true}, deviceId));
}

// The desktop sign-in has no picture host behind it; an avatar is better than an address that cannot load.
bool CanLoad(const QUrl& picture) {
    return (picture.scheme() == "http" || picture.scheme() == "https") && !picture.host().endsWith(".invalid");
}

Account WithSocialDetails(Account account, const Request& request) {
    account.socialId = request.Param(Key::KEY_FacebookId);
    account.email = request.Param(Key::KEY_Email);
    const QString name = request.Param(Key::KEY_Name).simplified().left(kMaxNameLength);
    if (IsFitName(name)) account.name = name;
    if (CanLoad(request.Param(Key::KEY_Pic))) account.picture = request.Param(Key::KEY_Pic);
    return account;
}

void LogInSocially(const Request& request, const QString& deviceId) {
    Accounts& accounts = request.store.accounts;
    if (const auto known = accounts.FindBySocialId(request.Param(Key::KEY_FacebookId))) {
        // The request carries no proof from the network, so the device stands in for one.
        if (accounts.IsDevice(known->id, deviceId)) return Accept(request, *known);
        return DeclineAndCount(request, "This social account belongs to another device");
    }

    const auto current = accounts.Find(request.player);
    if (!current || current->practice || !current->IsGuest()) {
        if (!request.web.newAccountsByAddress.Take(request.call.address)) return Decline(request, kTooManyAccounts);
        return Accept(request, Register(request.store, WithSocialDetails({}, request), deviceId));
    }
    const Account linked = WithSocialDetails(*current, request);
    request.store.database.Atomically([&] {
        accounts.Update(linked);
        accounts.SetDevice(linked.id, deviceId);
    });
    Accept(request, linked);
}

void Route(const Request& request) {
    if (IsPlaying(request, request.call.userId)) return AnswerAlreadyPlaying(request);
    if (std::ranges::any_of(request.call.params, [](const QString& text) { return text.size() > kMaxFieldLength; })) {
        return Decline(request, "These login details are too long");
    }

    const bool social = !request.Param(Key::KEY_FacebookId).isEmpty();
    if (!social && request.Param(Key::KEY_UserType) != "Practice") return LogInWithPassword(request);
    if (request.web.failedLoginsByAddress.IsExhausted(request.call.address)) return Decline(request, kTooManyAttempts);

    const QString deviceId = request.Param(Key::KEY_DeviceId);
    if (deviceId.isEmpty()) return Decline(request, "This device has no id");
    (social ? LogInSocially : LogInToPractise)(request, deviceId);
}

}  // namespace

void LogIn(const Request& request) {
    DeclineOnFailure(request, [&] { Route(request); });
}

std::optional<QString> UserOfToken(Store& store, const QString& token) {
    const QString userId = token.section(kTokenSeparator, 0, 0);
    const auto id = ParseAccountId(userId);
    if (!id || !store.accounts.IsSession(*id, token.section(kTokenSeparator, 1))) return std::nullopt;
    return userId;
}

void ChangePassword(const Request& request) {
    const auto answer = [request](bool changed, const QString& message) {
        request.AnswerObject(ChangePasswordModel{.UserId = request.call.userId, .Status = changed, .Msg = message});
    };
    const QString password = request.Param("NewPassword");
    if (request.Player().userName.isEmpty()) return answer(false, "This account has no password");
    if (const auto objection = Passwords::Objection(password)) return answer(false, *objection);
    if (request.web.changesByPlayer.IsExhausted(request.call.userId)) return answer(false, kTooManyAttempts);
    if (request.web.passwords.IsBusy(request.call.address)) return answer(false, kTryLater);

    request.web.changesByPlayer.Count(request.call.userId);
    request.web.passwords.Hash(request.call.address, password, [request, answer](const std::optional<QString>& hash) {
        const bool saved =
            Guarded("a password change", [&] { request.store.accounts.SetPasswordHash(request.player, hash.value()); });
        answer(saved, saved ? "Password changed successfully" : kTryLater);
    });
}

}  // namespace backend
