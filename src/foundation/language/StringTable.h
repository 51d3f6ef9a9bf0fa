#pragma once

#include <QHash>
#include <QString>

// The texts of one language, read from a document that holds them all:
//
//   <languages><English><string name="version">Version</string></English>...</languages>
class StringTable {
public:
    // False when the load did not run to its end. Malformed XML leaves the table as it was; a repeated key or
    // anything but an element among the entries leaves the entries before it. A missing language gives an empty table.
    bool Load(const QString& xml, const QString& language);

    // A missing key is logged, in red when `marked`, and stands in for its text.
    QString Find(const QString& key, bool marked = true) const;

    QStringList Keys() const { return texts_.keys(); }

private:
    QHash<QString, QString> texts_;
};
