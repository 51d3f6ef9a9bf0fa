// The whole game on its own data folder and real sockets, played by commands on standard input until that ends. A
// warning in its log makes it exit with a failure.

#include <QNetworkReply>
#include <iostream>

#include "app/Desktop.h"
#include "app/Options.h"
#include "game/TeenPattiController.h"
#include "multiplayer/player/CurrentView.h"
#include "multiplayer/player/SteppedLine.h"
#include "support/stage/Stage.h"

namespace {

using remote::Verb;

// Takes the place of the desktop's own audio output, so that a sound the game plays does nothing.
class Silence : public AudioOutput {
    void Play(const QString&) override {}
};

// Nobody is looking, except through Snapshot.
class NoDrawing : public QObject {
    // Returning true stops the event before the window sees it, so update requests paint nothing
    // while other events pass.
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::UpdateRequest; }
};

// Launch has to be the first command, since it creates the desktop, the application and the line
// that the other commands and the settling rely on.
class RemotePlayer : public Stage {
protected:
    // The view is taken after settling, so it includes the effects of whatever the command sent. A
    // command that sent nothing and awaits nothing skips the round trip. An exception becomes the
    // error of this reply, and the loop can go on with the next command.
    remote::Reply Serve(const remote::Command& command) {
        try {
            const QString text = Obey(command);
            if (line_->HasSentSinceProbe() || IsWaiting()) Settle();
            return {.text = text, .view = CurrentView()};
        } catch (const std::exception& error) {
            return {.error = error.what()};
        }
    }

private:
    QString Obey(const remote::Command& command) {
        const QString& subject = command.subject;
        switch (command.verb) {
            case Verb::Launch:
                Launch(Json::Read<QStringList>(subject));
                return desktop_->GetSettings().server;
            case Verb::Step:
                // What is under way arrives before the clock moves, so the speed of the network
                // does not decide which step handles it.
                Settle();
                Step(remote::kStepMillis / 1000.0);
                break;
            case Verb::StepServer:
                if (!desktop_->Server()) throw std::runtime_error("This window hosts no server");
                desktop_->Server()->Advance(backend::Millis(remote::kStepMillis));
                break;
            case Verb::Click:
                Click(subject);
                break;
            case Verb::ClickText:
                ClickText(subject);
                break;
            case Verb::ClickSeat:
                // A name that is not in the current view makes at throw, which Serve turns into an
                // error reply.
                Click(*TeenPattiController::Instance->SeatAt(CurrentView().table.seats.at(subject).position)
                           ->PlayerImage);
                break;
            case Verb::Type:
                Type(subject, command.text);
                break;
            case Verb::Shows:
                return Find(subject) ? subject : QString();
            case Verb::Read:
                return Find(subject) ? TextOf(subject) : QString();
            case Verb::ReadAll:
                return Texts().join(" | ");
            case Verb::Minimise:
                Engine::Get().Window().setWindowState(Qt::WindowMinimized);
                break;
            case Verb::Restore:
                Engine::Get().Window().setWindowState(Qt::WindowNoState);
                OpenWindow();
                break;
            case Verb::Unplug:
                line_->Unplug();
                break;
            case Verb::PlugIn:
                line_->PlugIn();
                break;
            case Verb::Snapshot:
                Snapshot(subject, 0);
                break;
        }
        return {};
    }

    void Launch(const QStringList& options) {
        Settings settings = Options::Parse(QStringList{"teenpatti"} + options, {}).settings;
        // Set after parsing, so that it replaces whatever clock speed the options gave.
        settings.clockSpeed = backend::HostOptions::kSteppedClock;
        desktop_.emplace(settings);
        desktop_->AwaitServer();

        auto line = std::make_unique<SteppedLine>();
        // The plain pointers line_ and http_ are taken before the owners are moved away, since the
        // application owns both objects from then on.
        line_ = line.get();
        Peripherals peripherals = desktop_->NewPeripherals();
        peripherals.audio = std::make_unique<Silence>();
        peripherals.roomTransport = std::move(line);
        http_ = peripherals.http.get();

        application_.emplace(desktop_->GetSettings(), std::move(peripherals));
        Engine::Get().Window().installEventFilter(&noDrawing_);
        OpenWindow();
    }

    // Replies that have finished may still be children of the http object, so just the running
    // ones count.
    bool IsWaiting() const {
        return line_->IsWaiting() ||
               std::ranges::any_of(http_->findChildren<QNetworkReply*>(), &QNetworkReply::isRunning);
    }

    // Until nothing is on its way in either direction.
    void Settle() {
        // Handling an arrival can make the game send again, and the probe's answer says nothing
        // about that newer request. The loop therefore probes anew until a whole round passes
        // without a send.
        do {
            line_->Probe();
            while (IsWaiting()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        } while (line_->HasSentSinceProbe());
    }

    NoDrawing noDrawing_;
    // Members are destroyed in reverse order, so the application goes before the desktop it was
    // made from.
    std::optional<Desktop> desktop_;
    std::optional<Application> application_;
    SteppedLine* line_ = nullptr;
    const QObject* http_ = nullptr;
};

}  // namespace

TEST_F(RemotePlayer, ObeysItsInput) {
    for (std::string line; std::getline(std::cin, line);) {
        const remote::Reply reply = Serve(Json::Read<remote::Command>(QString::fromStdString(line)));
        // The mark tells replies from other output, and endl flushes, so a reader that waits for
        // the answer gets it at once.
        std::cout << remote::kReplyMark << Json::Write(reply).toStdString() << std::endl;
    }
}
