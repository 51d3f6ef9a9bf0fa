#pragma once

#include <QString>

// The device's push id.
class Preferences {
public:
    // The id has always lived under the empty key.
    static inline const QString KEY_DeviceId = "";

    static void SetDeviceId(const QString& id);
    static QString GetDeviceId();
};
