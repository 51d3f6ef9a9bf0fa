/*
 * Turns the command line and the environment into Settings by way of one table, kOptions, in which
 * each row names an option and points at the member it sets. Parse starts from Defaults and walks
 * the rows, and the member's type picks the Read overload that checks and stores the text.
 * HelpText walks the same rows with Show, so a new setting of a type that is already handled needs
 * just a row.
 */
#include "app/Options.h"

#include <QCommandLineParser>
#include <QStandardPaths>
#include <QUrl>
#include <variant>

#include "app/StartError.h"

namespace {

// Bounds every setting that is a double, as Read sees the type and not the option.
constexpr double kFastestClock = 1000;

struct Option {
    QString name;
    QString valueName;
    QString description;
    // Pointers to members let the constant table serve whichever Settings is at hand. A further
    // type needs a place here, a Read and a Show.
    std::variant<QString Settings::*, bool Settings::*, double Settings::*> setting;

    // For example, push-app-id gives TEENPATTI_PUSH_APP_ID.
    QString Variable() const { return "TEENPATTI_" + name.toUpper().replace('-', '_'); }
};

// The help lists the rows in this order. The descriptions of the two host words read as one
// sentence, so those rows stay together.
const Option kOptions[] = {
    {"server", "URL", "Play on this server (ws:// or wss://) instead of hosting one", &Settings::server},
    {"listen", "HOST:PORT", "Where to host the server, or to join the one already there", &Settings::listen},
    {"data-dir", "DIR", "The folder of the saved data", &Settings::dataFolder},
    {"room-app-id", "ID", "The room service's application id", &Settings::roomAppId},
    {"push-app-id", "ID", "The push service's application id", &Settings::pushAppId},
    {"social-app-id", "ID", "The social network's application id", &Settings::socialAppId},
    {"graph-host", "HOST", "The social network's graph host", &Settings::graphHost},
    {"store-host", "HOST", "The app store's web host", &Settings::storeHost},
    {"terms-url", "URL", "The page of the terms and conditions", &Settings::termsUrl},
    {"room-host-word", "WORD", "The word in the server's host name to replace...", &Settings::roomHostWord},
    {"web-host-word", "WORD", "...with this one, to name the web server", &Settings::webHostWord},
    {"keychain", "on|off", "Keep the saved password in the system's keychain", &Settings::useKeychain},
    {"debug-log", "on|off", "Print the debug log", &Settings::debugLog},
    {"frame-rate", "on|off", "Show the frame rate", &Settings::showFrameRate},
    {"clock-speed", "FACTOR", "Run the game's clock this many times as fast", &Settings::clockSpeed},
};

// Each Read returns whether the text is usable. An option given with empty text is refused here,
// and does not bring back the default.
bool Read(const QString& text, QString& value) {
    value = text;
    return !text.isEmpty();
}

bool Read(const QString& text, bool& value) {
    // Just these two words count: "ON" or "true" is refused and does not pass for off.
    value = text == "on";
    return value || text == "off";
}

bool Read(const QString& text, double& factor) {
    // Text that is no number becomes 0 and fails the check below, as do "nan" and "inf". A factor
    // of 0.5 passes and slows the clock.
    factor = text.toDouble();
    return factor > 0 && factor <= kFastestClock;
}

QString Show(const QString& value) {
    return value;
}

QString Show(bool value) {
    return value ? "on" : "off";
}

QString Show(double value) {
    return QString::number(value);
}

Settings Defaults() {
    return {.dataFolder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/teenpatti"};
}

void CheckServer(const QString& server) {
    const QUrl url(server, QUrl::StrictMode);
    // Empty passes, as it asks Desktop to host or join. "localhost:8080" fails, since QUrl takes
    // localhost for the scheme and finds no host.
    if (server.isEmpty() || (!url.host().isEmpty() && (url.scheme() == "ws" || url.scheme() == "wss"))) return;
    throw StartError("--server takes an address like ws://HOST:PORT, not \"" + server + '"');
}

}  // namespace

Options Options::Parse(const QStringList& arguments, const QProcessEnvironment& environment) {
    QCommandLineParser parser;
    parser.addOptions({QCommandLineOption({"h", "help"}, {}), QCommandLineOption("version")});
    for (const Option& option : kOptions) parser.addOption({option.name, option.description, option.valueName});
    // parse() hands errors back, where process() would print them and exit by itself.
    if (!parser.parse(arguments)) throw StartError(parser.errorText());
    if (!parser.positionalArguments().isEmpty()) {
        throw StartError("unexpected argument \"" + parser.positionalArguments().first() + '"');
    }

    Settings settings = Defaults();
    for (const Option& option : kOptions) {
        const bool given = parser.isSet(option.name);
        const QString text = given ? parser.value(option.name) : environment.value(option.Variable());
        // A variable that is empty counts as unset and leaves the default. An option that was
        // given goes on to Read whatever its text, and hides the variable.
        if (!given && text.isEmpty()) continue;
        if (!std::visit([&](auto setting) { return Read(text, settings.*setting); }, option.setting)) {
            throw StartError(QString("\"%1\" is no usable %2 for --%3").arg(text, option.valueName, option.name));
        }
    }
    CheckServer(settings.server);
    return {settings, parser.isSet("help"), parser.isSet("version")};
}

QString Options::HelpText() {
    // Negative, so that arg() pads on the right: "--server URL" has 12 characters and gets 14
    // spaces.
    constexpr int kColumn = -26;
    const auto line = [](const QString& usage, const QString& text) {
        return QString("  %1%2\n").arg(usage, kColumn).arg(text);
    };
    const Settings defaults = Defaults();

    QString help = "Usage: teenpatti [options]\n\n";
    for (const Option& option : kOptions) {
        const QString value = std::visit([&](auto setting) { return Show(defaults.*setting); }, option.setting);
        // A text setting without a default shows no brackets, while a bool that is false still
        // shows [off].
        help += line("--" + option.name + ' ' + option.valueName,
                     option.description + (value.isEmpty() ? "" : " [" + value + ']'));
    }
    return help + line("--version", "Show the version") + line("--help", "Show this help") +
           "\nEach setting is also an environment variable: TEENPATTI_DATA_DIR for --data-dir, and so on.\n";
}
