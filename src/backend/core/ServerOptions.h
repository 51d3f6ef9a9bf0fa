/*
 * Gathers the settings of the server's parts in one structure, with defaults where the command
 * line gives nothing.
 */
#pragma once

#include <QString>

#include "backend/dealer/DealerOptions.h"
#include "backend/rooms/Limits.h"
#include "backend/web/WebSettings.h"

namespace backend {

struct ServerOptions {
    // Holds the database.
    QString dataFolder;
    QString appId = QStringLiteral("teenpatti");
    WebSettings web;
    Limits limits;
    DealerOptions dealer;
};

}  // namespace backend
