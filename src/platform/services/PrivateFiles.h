#pragma once

#include <QByteArray>
#include <QString>

// Creates the folder, open to its owner only, if it is missing. False when it cannot be written to.
bool MakePrivateFolder(const QString& path);

// Replaces the file in one step and waits for the disk: a crash leaves the old contents or the new.
bool WritePrivateFile(const QString& path, const QByteArray& contents);

// Empty when the file is missing or unreadable.
QByteArray ReadWholeFile(const QString& path);
