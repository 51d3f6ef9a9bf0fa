/*
 * Holds the preferences in memory as a JSON object, beside a copy of what was last loaded or
 * saved. Save compares the two and writes the whole object only if they differ.
 */
#include "platform/services/PreferenceStore.h"

#include <QFile>
#include <QJsonDocument>

#include "platform/services/PrivateFiles.h"

PreferenceStore::PreferenceStore(QString path) : path_(std::move(path)) {
    if (!QFile::exists(path_)) return;

    const QJsonDocument document = QJsonDocument::fromJson(ReadWholeFile(path_));
    if (document.isObject()) {
        values_ = saved_ = document.object();
        return;
    }
    const QString aside = path_ + ".damaged";
    // Renaming does not replace an existing file, so an older damaged copy has to go first.
    QFile::remove(aside);
    QFile::rename(path_, aside);
    qWarning().noquote() << "The preferences were damaged and have been set aside as" << aside;
}

PreferenceStore::~PreferenceStore() {
    Save();
}

bool PreferenceStore::HasKey(const QString& key) const {
    return values_.contains(key);
}

QString PreferenceStore::GetString(const QString& key, const QString& fallback) const {
    return values_.value(key).toString(fallback);
}

// A number with a fraction, such as 1.5, gives the fallback too.
int PreferenceStore::GetInt(const QString& key, int fallback) const {
    return values_.value(key).toInt(fallback);
}

void PreferenceStore::SetString(const QString& key, const QString& value) {
    values_.insert(key, value);
}

void PreferenceStore::SetInt(const QString& key, int value) {
    values_.insert(key, value);
}

void PreferenceStore::DeleteKey(const QString& key) {
    values_.remove(key);
}

void PreferenceStore::DeleteAll() {
    values_ = {};
}

bool PreferenceStore::Save() {
    if (values_ == saved_) return true;
    if (!WritePrivateFile(path_, QJsonDocument(values_).toJson())) {
        qCritical().noquote() << "Cannot save the preferences to" << path_;
        return false;
    }
    // Updated only after a successful write, so a failed save is tried again by the next one or by
    // the destructor.
    saved_ = values_;
    return true;
}
