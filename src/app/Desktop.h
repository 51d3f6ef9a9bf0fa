#pragma once

#include <QLockFile>

#include "app/Application.h"
#include "backend/net/HostedServer.h"

// The real machine under the game: its data folder, the bundled server, the sound card and the network.
class Desktop {
public:
    // Claims the data folder. Unless the settings name a server, it hosts the bundled one or finds it running already.
    // Throws StartError.
    explicit Desktop(Settings settings, const backend::DealerOptions& dealer = {});

    // They name the server that was settled on.
    const Settings& GetSettings() const { return settings_; }
    Peripherals NewPeripherals() const;
    // Null unless this window is the host.
    backend::HostedServer* Server() { return server_ ? &*server_ : nullptr; }

private:
    void ClaimDataFolder();
    void HostOrJoin(const backend::DealerOptions& dealer);

    Settings settings_;
    QLockFile folderLock_;
    std::optional<backend::HostedServer> server_;
};
