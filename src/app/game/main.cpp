#include <sys/stat.h>

#include <QGuiApplication>
#include <QIcon>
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

int Play(int& argc, char** argv, const Settings& settings) {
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
