#pragma once

#include <QString>

class Utils {
public:
    // The web server's "host" or "host:port", to follow "http://".
    static QString getServerAddress();
};
