#pragma once

#include <QJsonObject>
#include <QString>

// Texts and integers by key, kept in one file. Changes reach the disk with Save, or when the store is destroyed.
class PreferenceStore {
public:
    // A damaged file is renamed to "<path>.damaged", and the store starts empty.
    explicit PreferenceStore(QString path);
    ~PreferenceStore();
    Q_DISABLE_COPY_MOVE(PreferenceStore)

    bool HasKey(const QString& key) const;

    // A key that holds the other kind of value reads as missing.
    QString GetString(const QString& key, const QString& fallback = {}) const;
    int GetInt(const QString& key, int fallback = 0) const;

    void SetString(const QString& key, const QString& value);
    void SetInt(const QString& key, int value);
    void DeleteKey(const QString& key);
    void DeleteAll();

    // Durable when it returns true. Does not touch the disk when nothing has changed.
    bool Save();

private:
    QString path_;
    QJsonObject values_;
    QJsonObject saved_;
};
