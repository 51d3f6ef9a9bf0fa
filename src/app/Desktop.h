#pragma once

#include <QLockFile>
#include <QObject>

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
    // The hosted server opens its books while the window opens. Returns once they are open; throws StartError.
    void AwaitServer();
    // Called on this thread if the hosted server's books fail, which stops it, with a line that says why; at once if
    // they have. Never once the listener has gone, as what it shows may go with it.
    void OnBooksFailed(const QObject& listener, std::function<void(const QString& reason)> show);

private:
    void ClaimDataFolder();
    void HostOrJoin(const backend::DealerOptions& dealer);

    Settings settings_;
    QLockFile folderLock_;
    // Whatever the server's thread asks of this one is dropped with it.
    QObject here_;
    std::function<void(const QString&)> showBooksFailed_;
    std::optional<QString> booksFailed_;
    // Last, so that it stops before what it reports to.
    std::optional<backend::HostedServer> server_;
};
