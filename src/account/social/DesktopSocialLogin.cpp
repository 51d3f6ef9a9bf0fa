/*
 * Plays the social network with a dialog and one remembered person. Logging in fills person_ from
 * the dialog, and the token, the login state and the graph answers all derive from it until LogOut
 * clears it. Completions go through AtServicePoint.
 */
#include "account/social/DesktopSocialLogin.h"

#include <QCryptographicHash>
#include <QtEndian>

#include "platform/engine/Service.h"
#include "platform/services/Device.h"
#include "platform/services/ServicePoint.h"
#include "platform/services/Settings.h"

void DesktopSocialLogin::Initialize(std::function<void()> done, std::function<void(bool)> gameShown) {
    initialized_ = true;
    gameShown_ = std::move(gameShown);
    AtServicePoint(std::move(done));
}

void DesktopSocialLogin::LogInWithReadPermissions(const QStringList& /*permissions*/, std::function<void()> done) {
    // A request made while the dialog is open is dropped, and its done is not called.
    if (dialog_) return;
    dialog_ = Engine::Get().LongLivedLayer().Instantiate("social_sign_in")->GetComponent<SignInDialog>();

    // The game stops its clock while it is covered, and the dialog opens by that clock.
    constexpr double kOpeningSeconds = 0.25;
    dialog_->CallAfter(kOpeningSeconds, [this] { gameShown_(false); });

    dialog_->OnClosed.Add(this, [this, done](const std::optional<SignInDialog::Person>& person) {
        // A dialog closed within the first 0.25 seconds still has the pausing call pending; run
        // after gameShown_(true), it would stop the game again.
        dialog_->CancelCalls();
        // Cancelling stores nobody, which also ends an earlier login. Since done runs either way,
        // the caller has to ask IsLoggedIn.
        person_ = person;
        gameShown_(true);
        AtServicePoint(done);
    });
}

QString DesktopSocialLogin::AccessToken() const {
    return person_ ? "desktop-" + PersonId() : QString();
}

void DesktopSocialLogin::GraphGet(const QString& path, std::function<void(const GraphResult&)> done) {
    // The lookup happens now and only the delivery waits, so a logout in between does not alter
    // the answer.
    AtServicePoint([done, result = Lookup(path)] { done(result); });
}

GraphResult DesktopSocialLogin::Lookup(const QString& path) const {
    if (!person_) return {.error = "Not logged in"};

    // The query is cut off, so "/me?fields=id" is looked up as "/me" and gets all four values.
    const QString node = path.section('?', 0, 0);
    if (node == "/me/friends") return {.values = {{"data", QVariantList()}}};
    if (node != "/me") return {.error = "Unknown path " + node};
    return {.values = {{"id", PersonId()},
                       {"first_name", person_->firstName},
                       {"last_name", person_->lastName},
                       {"email", person_->email}}};
}

// The same person on the same device is the same account; nobody elsewhere can claim it by typing the name.
QString DesktopSocialLogin::PersonId() const {
    const QString who = person_->email.isEmpty() ? person_->firstName + ' ' + person_->lastName : person_->email;
    const QStringList parts{Service<Settings>().socialAppId, Service<Device>().UniqueIdentifier(), who.toLower()};
    // The line breaks keep the parts apart, so "ab" and "c" do not hash like "a" and "bc".
    const QByteArray digest = QCryptographicHash::hash(parts.join('\n').toUtf8(), QCryptographicHash::Sha256);
    return QString::number(qFromBigEndian<quint64>(digest.constData()));
}
