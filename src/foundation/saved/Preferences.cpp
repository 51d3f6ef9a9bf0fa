/*
 * Keeps one text under KEY_DeviceId through SaveText, which writes it at once.
 */
#include "foundation/saved/Preferences.h"

#include "foundation/saved/SavedText.h"

void Preferences::SetDeviceId(const QString& id) {
    SaveText(KEY_DeviceId, id);
}

QString Preferences::GetDeviceId() {
    return SavedText(KEY_DeviceId);
}
