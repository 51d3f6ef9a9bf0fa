#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

// Secrets by key. They go to the system's keychain, or to an owner-only file where no keychain answers.
//
// A keychain answers late and may stop to ask the user, so the secrets are served from memory: it is read once, soon
// after the start, and written in the background. Each data folder has an entry of its own.
class CredentialStore : public QObject {
public:
    enum class Keychain { kUse, kAvoid };

    CredentialStore(const QString& dataFolder, Keychain keychain);

    // Empty when there is none.
    QString Read(const QString& key) const;
    void Store(const QString& key, const QString& secret);
    void Delete(const QString& key);
    void DeleteAll();

private:
    void ReadKeychain();
    void Persist();
    void WriteFile() const;
    QByteArray Serialised() const;

    QString path_;
    Keychain keychain_;
    QJsonObject secrets_;
    bool changed_ = false;
};
