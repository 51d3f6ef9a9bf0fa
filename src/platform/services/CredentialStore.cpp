/*
 * Serves secrets from one JSON object in memory and copies the whole object out after a change.
 * The start fills it from the fallback file if there is one, else from the keychain after a delay;
 * until that answer a read finds only what was stored since. A successful keychain write removes
 * the file, while a failed one writes it and keeps to the file from then on.
 */
#include "platform/services/CredentialStore.h"

#include <qt6keychain/keychain.h>

#include <QDir>
#include <QJsonDocument>
#include <QTimer>

#include "platform/services/PrivateFiles.h"

namespace {

constexpr char kKeychainService[] = "teenpatti";

// After the first frame, and long before the splash screen asks for the saved login.
constexpr std::chrono::milliseconds kKeychainDelay{500};

}  // namespace

CredentialStore::CredentialStore(const QString& dataFolder, Keychain keychain)
    : path_(QDir(dataFolder).absoluteFilePath("credentials.json")), keychain_(keychain) {
    // The file is there only while the last write missed the keychain, so it is the newer of the two.
    if (QFile::exists(path_)) {
        secrets_ = QJsonDocument::fromJson(ReadWholeFile(path_)).object();
    } else if (keychain_ == Keychain::kUse) {
        QTimer::singleShot(kKeychainDelay, this, &CredentialStore::ReadKeychain);
    }
}

QString CredentialStore::Read(const QString& key) const {
    return secrets_.value(key).toString();
}

void CredentialStore::Store(const QString& key, const QString& secret) {
    if (secrets_.value(key) == secret) return;
    secrets_.insert(key, secret);
    Persist();
}

void CredentialStore::Delete(const QString& key) {
    secrets_.remove(key);
    Persist();
}

void CredentialStore::DeleteAll() {
    secrets_ = {};
    Persist();
}

void CredentialStore::ReadKeychain() {
    auto* job = new QKeychain::ReadPasswordJob(kKeychainService, this);
    job->setKey(path_);
    connect(job, &QKeychain::Job::finished, this, [this, job] {
        // A change made before the answer arrives wins over what the keychain held.
        if (!changed_) secrets_ = QJsonDocument::fromJson(job->textData().toUtf8()).object();
    });
    job->start();
}

void CredentialStore::Persist() {
    changed_ = true;
    if (keychain_ == Keychain::kAvoid) return WriteFile();

    auto* job = new QKeychain::WritePasswordJob(kKeychainService, this);
    job->setKey(path_);
    job->setTextData(QString::fromUtf8(Serialised()));
    connect(job, &QKeychain::Job::finished, this, [this, job] {
        if (job->error() == QKeychain::NoError) {
            // Left in place, the file would be taken for the newer copy at the next start.
            QFile::remove(path_);
        } else {
            keychain_ = Keychain::kAvoid;
            // Serialises the secrets as they are now, so changes made since the job began are in
            // the file too.
            WriteFile();
        }
    });
    job->start();
}

void CredentialStore::WriteFile() const {
    if (!WritePrivateFile(path_, Serialised())) qCritical().noquote() << "Cannot save the credentials to" << path_;
}

QByteArray CredentialStore::Serialised() const {
    return QJsonDocument(secrets_).toJson(QJsonDocument::Compact);
}
