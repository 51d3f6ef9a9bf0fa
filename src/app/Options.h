#pragma once

#include <QProcessEnvironment>

#include "platform/services/Settings.h"

// The game's command line. Each setting is an option, else an environment variable, else its default.
struct Options {
    // The first argument is the program's name. Throws StartError.
    static Options Parse(const QStringList& arguments, const QProcessEnvironment& environment);
    static QString HelpText();

    Settings settings;
    bool wantsHelp = false;
    bool wantsVersion = false;
};
