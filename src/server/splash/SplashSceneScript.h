#pragma once

#include "platform/services/PushService.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "server/BaseScene.h"
#include "server/IGameController.h"

// The first scene: loads the language, connects, and logs the player in silently or hands over to the login screen.
class SplashSceneScript : public BaseScene {
    Q_OBJECT

public:
    static inline const QString kScene = "splash_scene";
    static inline const QString LOADING_DATA = "Loading data and configuring";
    static inline const QString CONNECTING_SERVER = "Connecting to server";

    SCENE_REF(Sprite, ProgressImage)
    // Stood up when the script starts; see OnStart.
    Ref<Label> ProgressText;
    Ref<Label> versionText;
    SCENE_REF_OPTIONAL(Label, text)
    SCENE_REF_OPTIONAL(Sprite, Source)
    SCENE_REF_OPTIONAL(Sprite, Target)

    QString SelectedText = LOADING_DATA;
    Ref<IGameController> GameControllerInstance;
    bool TableInfoRetrived = false;

    void ServerConnected() override;
    void ServerDisconnected() override;
    void LoginSuccessfully() override;

    // Sends rounds of rings from one object to another.
    Routine AllRings(Ref<SceneObject> source, Ref<SceneObject> target, bool infinite, int Count);
    static Routine RingAnim(Ref<SceneObject> ring, Ref<SceneObject> source, Ref<SceneObject> target);

    static void SetDeviceToken();
    static void HandleNotificationReceived(const PushNotification&) {}
    static void HandleNotificationOpened(const OpenedNotification& opened);

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override { StopObserving(); }

private:
    Routine FillBar();
    Routine Connect();
    Routine FetchCommonData();
    Routine SendSavedLogin();
    void MoveOn();
};
