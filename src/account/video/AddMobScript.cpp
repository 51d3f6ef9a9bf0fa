/*
 * Runs the cool-down between bonus videos. CheckAddTime reads the saved time and either shows
 * "Play" at once or starts TimeDemo, which counts down in TimerText first. When a video closes
 * with isRewarded set, the handler queues a routine that claims the bonus and then checks the time
 * again.
 */
#include "account/video/AddMobScript.h"

#include <QLocale>

#include "foundation/saved/PlayerConfig.h"
#include "lobby/rewards/CountDown.h"
#include "platform/engine/Engine.h"
#include "server/GameController.h"

REGISTER_COMPONENT(AddMobScript)

namespace {

constexpr int kCoolDownSeconds = 60 * 60;

// Invalid when the text is no time.
QDateTime ReadTime(const QString& text) {
    for (const auto format : {QLocale::LongFormat, QLocale::ShortFormat}) {
        if (const QDateTime time = QLocale().toDateTime(text, format); time.isValid()) return time;
    }
    return QDateTime::fromString(text, Qt::ISODate);
}

}  // namespace

void AddMobScript::CheckAddTime() {
    // Stopped first, or an earlier countdown would go on writing to the same label.
    countdown_.Stop();
    const QString saved = PlayerConfig::GetVideoAddTime();
    const QDateTime now = QDateTime::currentDateTime();
    // Saved at 12:00, the wait ends at 13:00, so at 12:40 the countdown gets 1200 seconds. Text
    // that is no time stays invalid through addSecs, and the button is then ready.
    const QDateTime end = ReadTime(saved).addSecs(kCoolDownSeconds);
    if (!end.isValid() || now > end) {
        Log::Debug("Video TimerPriftime " + saved);
        return ShowReady();
    }

    Log::Debug("Video Timernow " + now.toString());
    Log::Debug("Video Timerend " + end.toString());
    // Not this component's own routine, which would end whenever the button is hidden.
    countdown_ = Engine::Get().Routines().Start(this, TimeDemo(now, end));
}

Routine AddMobScript::TimeDemo(QDateTime now, QDateTime end) {
    isTimeComplet = false;
    co_await CountDown(TimerText, now.msecsTo(end) / 1000.0);
    ShowReady();
}

void AddMobScript::ShowReady() {
    TimerText->SetText("Play");
    isTimeComplet = true;
}

void AddMobScript::HandleRewardBasedVideoClosed(const Notification&) {
    if (!isRewarded) return Log::Debug("Video Is Closed Buy User");
    Log::Debug("Reward Get Buy User");
    Engine::Get().Dispatcher().Enqueue(ThisWillBeExecutedOnTheMainThread());
}

Routine AddMobScript::ThisWillBeExecutedOnTheMainThread() {
    GameController::Instance->GetVideoBonus();
    CheckAddTime();
    Log::Debug("This is executed from the main thread");
    // Without a co_await this would be no coroutine and have no Routine to return.
    co_await NextFrame();
}

void AddMobScript::OnFrame() {
    if (Engine::Get().BackKeyDown()) Log::Debug("Escape-----------------");
}
