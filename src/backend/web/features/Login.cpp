#include <QUrl>

#include "backend/runtime/Guarded.h"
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

// One name is one account, however its letters are cased.
QString AccountKey(const QString& userName) {
    return userName.toCaseFolded();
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

void Accept(const Request& request, Account account) {
    if (IsPlaying(request, account.UserId())) return AnswerAlreadyPlaying(request);

    account.deviceType = request.call.params.value(Key::KEY_DeviceType, account.deviceType);
    account.pushToken = request.call.params.value(Key::KEY_DeviceToken, account.pushToken);
    JsonUtils::UserPojo user = ProfileOf(request, account);
    user.DeviceId = request.Param(Key::KEY_DeviceId);
    user.SessionKey = request.store.database.Atomically([&] {
        request.store.accounts.Update(account);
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

void CheckPassword(const Request& request, const QString& userName, const QString& attemptKey) {
    const QString knownHash = HashOf(request.store, request.store.accounts.FindByUserName(userName));
    const auto finish = [=](const std::optional<QString>& hash) {
        const auto account = request.store.accounts.FindByUserName(userName);
        // The name was taken, or its password changed, while the hash was being computed.
        if (HashOf(request.store, account) != knownHash) return CheckPassword(request, userName, attemptKey);
        if (!hash) return DeclineAndCount(request, account ? "Wrong password for this user name" : kTryLater);
        if (!account && !request.web.newAccountsByAddress.Take(request.call.address)) {
            return Decline(request, kTooManyAccounts);
        }

        request.web.loginsByName.Forget(attemptKey);
        request.web.guessesByName.Succeeded(AccountKey(userName), request.call.address);
        Accept(request,
               account ? *account : Register(request.store, {.userName = userName, .name = userName}, {}, *hash));
    };
    const auto done = [=](const std::optional<QString>& hash) { DeclineOnFailure(request, [&] { finish(hash); }); };

    const QString password = request.Param(Key::KEY_Password);
    if (knownHash.isEmpty()) {
        request.web.passwords.Hash(request.call.address, password, done);
    } else {
        request.web.passwords.Verify(request.call.address, password, knownHash, done);
    }
}

void LogInWithPassword(const Request& request) {
    const QString userName = request.Param(Key::KEY_UserName).simplified();
    if (!IsFitName(userName))
        return Decline(request, QString("UserName must have 1 to %1 characters").arg(kMaxNameLength));
    if (const auto objection = Passwords::Objection(request.Param(Key::KEY_Password)))
        return Decline(request, *objection);
    if (request.web.passwords.IsBusy(request.call.address)) return Decline(request, kTryLater);

    // Counted before the outcome is known, or guesses sent all at once would all be tried. By address and name, so that
    // nobody can lock another player out; and by name alone with a delay that ends, for guesses from many addresses.
    const QString& address = request.call.address;
    const QString attemptKey = address + ' ' + AccountKey(userName);
    if (request.web.loginsByName.IsExhausted(attemptKey)) return Decline(request, kTooManyAttempts);
    if (const Millis wait = request.web.guessesByName.WaitFor(AccountKey(userName), address); wait > Millis(0)) {
        return Decline(request, TooManyGuesses(wait));
    }
    // Said before the password is hashed, though only the registration itself takes from the allowance.
    if (!request.store.accounts.FindByUserName(userName) && request.web.newAccountsByAddress.IsExhausted(address)) {
        return Decline(request, kTooManyAccounts);
    }
    request.web.loginsByName.Count(attemptKey);
    request.web.guessesByName.Count(AccountKey(userName));
    CheckPassword(request, userName, attemptKey);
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
    if (request.web.failedLoginsByAddress.IsExhausted(request.call.address)) return Decline(request, kTooManyAttempts);
    if (IsPlaying(request, request.call.userId)) return AnswerAlreadyPlaying(request);
    if (std::ranges::any_of(request.call.params, [](const QString& text) { return text.size() > kMaxFieldLength; })) {
        return Decline(request, "These login details are too long");
    }

    const bool social = !request.Param(Key::KEY_FacebookId).isEmpty();
    if (!social && request.Param(Key::KEY_UserType) != "Practice") return LogInWithPassword(request);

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
