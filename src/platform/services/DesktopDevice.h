/*
 * Answers a device's requests with what Qt offers on a desktop.
 */
#pragma once

#include "platform/services/Device.h"

class DesktopDevice : public Device {
public:
    using Device::Device;

    void Quit() override;
    void Vibrate() override;

private:
    void Browse(const QUrl& url) override;
};
