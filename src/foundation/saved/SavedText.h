#pragma once

#include <QString>

// One preference, read from the installed store or written through to the disk.
QString SavedText(const QString& key, const QString& fallback = {});
void SaveText(const QString& key, const QString& text);

int SavedInt(const QString& key, int fallback = 0);
void SaveInt(const QString& key, int number);
