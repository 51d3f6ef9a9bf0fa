#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <csignal>

#include <QGuiApplication>
#include <QIcon>
#include <QSocketNotifier>
#include <QThreadPool>
#include <QTimer>
#include <cstdio>

#include "app/Desktop.h"
#include "app/Options.h"
#include "app/StartError.h"
#include "platform/engine/Picture.h"
#include "platform/engine/QmlTypes.h"
#include "platform/engine/Renderer.h"

namespace {

constexpr QSize kIconPixels{128, 128};
constexpr std::chrono::milliseconds kMostWaitForFirstFrame{250};

// A stop that a signal asks for (a logout, a kill, Ctrl+C in a terminal) is written to a pipe that the event loop
// reads. A handler and not a blocked mask, as a browser that the game starts would inherit the mask.
constexpr std::array kStopSignals{SIGTERM, SIGINT, SIGHUP};
int stopPipe[2] = {-1, -1};

void Handle(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int stop : kStopSignals) sigaction(stop, &action, nullptr);
}

void WriteStop(int /*signal*/) {
    // A second stop ends the game at once, in case the first hangs.
    Handle(SIG_DFL);
    const char stop = 1;
    [[maybe_unused]] const ssize_t written = write(stopPipe[1], &stop, 1);
}

int HearStopSignals() {
    if (pipe2(stopPipe, O_CLOEXEC | O_NONBLOCK) != 0) return -1;
    Handle(WriteStop);
    return stopPipe[0];
}

int Play(int& argc, char** argv, const Settings& settings) {
    const int stopSignals = HearStopSignals();
    const bool hasDisplay = std::ranges::any_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
                                                [](const char* name) { return !qEnvironmentVariableIsEmpty(name); });
    umask(S_IRWXG | S_IRWXO);

    // Without a display Qt would abort; the settings are checked first, as their faults are the more telling.
    if (!hasDisplay) qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication qt(argc, argv);
    // On other cores while the server stands up: the game's QML types, and then the splash's compile.
    QThreadPool::globalInstance()->start(RegisterQmlTypes);
    Application::Prepare();
    Desktop desktop(settings);
    if (!hasDisplay) throw StartError("there is no display to open a window on");
    // The pictures of the first frame are drawn on other cores while its scene loads, as the last start asked for them.
    Picture::Foresee(desktop.GetSettings().dataFolder);

    ChooseRenderer();
    const auto icon = Picture("app_icon").StartRender(kIconPixels);
    Application application(desktop.GetSettings(), desktop.NewPeripherals());
    desktop.OnBooksFailed(application.GetEngine(), [&application](const QString& reason) {
        std::fprintf(stderr, "teenpatti: %s\n", qPrintable(reason));
        application.ShowBooksFailed();
    });
    Engine& engine = application.GetEngine();
    engine.Window().setTitle("Teen Patti");
    engine.Window().setIcon(QPixmap::fromImage(icon.get()));
    desktop.AwaitServer();
    engine.Window().show();

    // The first step stands up what the splash's first frame did not need, so it waits for that frame, but not for
    // ever: a window that opens hidden draws nothing.
    const auto play = [&engine, speed = settings.clockSpeed, started = std::make_shared<bool>(false)] {
        if (std::exchange(*started, true)) return;
        Picture::KeepForesight();
        engine.RunInRealTime(speed);
    };
    QObject::connect(&engine.Window(), &QQuickWindow::frameSwapped, &engine, play, Qt::SingleShotConnection);
    QTimer::singleShot(kMostWaitForFirstFrame, &engine, play);

    // Such a stop ends the game as closing its window does, and the guests of its server are told why it has gone.
    std::optional<QSocketNotifier> stopAsked;
    if (stopSignals >= 0) {
        stopAsked.emplace(stopSignals, QSocketNotifier::Read);
        QObject::connect(&*stopAsked, &QSocketNotifier::activated, &engine, &QCoreApplication::quit);
    }
    return QGuiApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
    try {
        QStringList arguments;
        for (const char* argument : std::span(argv, argc)) arguments << QString::fromLocal8Bit(argument);
        const Options options = Options::Parse(arguments, QProcessEnvironment::systemEnvironment());
        if (!options.wantsHelp && !options.wantsVersion) return Play(argc, argv, options.settings);

        const QString text = options.wantsHelp ? Options::HelpText() : "teenpatti " + Device::kAppVersion + '\n';
        std::fputs(qPrintable(text), stdout);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "teenpatti: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
