#pragma once

#include <QString>

#include "platform/services/rooms/wire/RoomTypes.h"

// What a deployment may change. The program fills it from its options and the environment.
struct Settings {
    // Empty: the game hosts the bundled server at `listen`, or joins the one already there.
    QString server;
    QString listen = "127.0.0.1:" + QString::number(kDefaultServerPort);
    QString dataFolder;

    // The web server's host is the room service's with the one word replaced by the other.
    QString roomHostWord = "room-service";
    QString webHostWord = "web-service";

    QString roomAppId = "teenpatti";
    QString pushAppId = "teenpatti";
    QString socialAppId = "teenpatti";
    QString graphHost = "graph.social.invalid";
    QString storeHost = "store.example.com";
    QString termsUrl;  // Empty: the game's own page.

    bool useKeychain = true;
    bool debugLog = false;
    bool showFrameRate = false;
    double clockSpeed = 1;
};
