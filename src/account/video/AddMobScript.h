#pragma once

#include <QDateTime>

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "server/BaseScene.h"

// The rewarded-video button and its cool-down.
//
// The game has no advertising service. A build that has one registers the five handlers with it, sets isRewarded when
// the reward is granted, and saves the time with PlayerConfig::SaveVideoAddTime.
class AddMobScript : public BaseScene {
    Q_OBJECT

public:
    SCENE_REF(Button, video)
    SCENE_REF(Label, TimerText)
    bool isRewarded = false;
    bool isTimeComplet = false;

    void CheckAddTime();
    Routine TimeDemo(QDateTime now, QDateTime end);

    void InitializeAds() {}
    void AddVideoReward() {}

    // The service may call these on any thread.
    void HandleRewardBasedVideoLoaded(const Notification&) { Log::Debug("has been received"); }
    void HandleRewardBasedVideoOpened(const Notification&) { Log::Debug("is Open"); }
    void HandleRewardBasedVideoStarted(const Notification&) { Log::Debug("has started playing"); }
    void HandleRewardBasedVideoClosed(const Notification&);
    void HandleRewardBasedVideoLeftApplication(const Notification&) { Log::Debug("is leaving the application"); }

    Routine ThisWillBeExecutedOnTheMainThread();

protected:
    void OnStart() override { CheckAddTime(); }
    void OnFrame() override;

private:
    void ShowReady();

    RoutineHandle countdown_;
};
