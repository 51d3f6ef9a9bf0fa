/*
 * Passes single preferences to the installed PreferenceStore, and saves after each write so a
 * caller needs no flush.
 */
#include "foundation/saved/SavedText.h"

#include "platform/engine/Service.h"
#include "platform/services/PreferenceStore.h"

QString SavedText(const QString& key, const QString& fallback) {
    return Service<PreferenceStore>().GetString(key, fallback);
}

void SaveText(const QString& key, const QString& text) {
    Service<PreferenceStore>().SetString(key, text);
    // A caller with several values to set can use the store directly and save once, as
    // SavedLogin::SaveSocialAccount does.
    Service<PreferenceStore>().Save();
}

int SavedInt(const QString& key, int fallback) {
    return Service<PreferenceStore>().GetInt(key, fallback);
}

void SaveInt(const QString& key, int number) {
    Service<PreferenceStore>().SetInt(key, number);
    Service<PreferenceStore>().Save();
}
