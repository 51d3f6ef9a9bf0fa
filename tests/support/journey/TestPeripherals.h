#pragma once

#include "app/Application.h"
#include "support/link/Link.h"

// What the game has asked of the handset.
struct Handset {
    QStringList sounds;  // clip names, such as "click"
    QStringList openedUrls;
    int vibrations = 0;
    bool quit = false;
    QString galleryChoice;  // the file that the player picks; empty to cancel

    std::vector<HttpRequest> requests;
    // By address without its query. Anything else is answered by the server, or fails if it is for another host.
    QMap<QString, HttpResponse> cannedResponses;
    NetworkReachability reachability = NetworkReachability::ViaLocalAreaNetwork;
    RuntimePlatform platform = RuntimePlatform::Android;
};

// Peripherals that report to `handset` and reach the server over `link`; both must outlive them.
Peripherals TestPeripherals(Handset& handset, Link& link, const QString& dataFolder);
