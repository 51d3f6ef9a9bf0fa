/*
 * Takes the app from its start to the game menu or the login screen. OnStart loads the language,
 * attaches the scene to the game controller and starts two routines: the progress bar, which goes
 * on to connect, and the caption with its dots. Once connected, two more run side by side: one
 * sends the saved credentials, the other waits for the table info and ends in MoveOn. A successful
 * login stops whatever is still waiting, so that only the menu is loaded. The ring animation is
 * separate from this flow.
 */
#include "server/splash/SplashSceneScript.h"

#include "foundation/language/Lang.h"
#include "foundation/log/VLog.h"
#include "foundation/records/Scenes.h"
#include "foundation/saved/PlayerConfig.h"
#include "foundation/saved/Preferences.h"
#include "foundation/saved/SavedLogin.h"
#include "foundation/saved/SavedText.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Service.h"
#include "platform/services/Device.h"
#include "server/GameController.h"
#include "server/login/WaitingDots.h"

REGISTER_COMPONENT(SplashSceneScript)

namespace {

constexpr int kBarSteps = 10;
constexpr double kBarStepSeconds = 0.3;
constexpr double kConnectRetrySeconds = 10;
constexpr double kSavedLoginDelaySeconds = 1;
constexpr double kTableRulesWaitSeconds = 2;
constexpr double kCommonDataWaitSeconds = 4;

constexpr int kRings = 5;
constexpr double kRingsDelaySeconds = 1;
constexpr double kRingGapSeconds = 0.1;
// The flight of one second ends as soon as its time rounds to 1.0.
constexpr double kRingArrivalSeconds = 0.95;

}  // namespace

void SplashSceneScript::OnEnable() {
    // Read once, two seconds after the connection, to decide whether FetchCommonData must ask and
    // wait longer.
    Observe(PhotonManager::INFO_DATA_RECEIVED, [this] { TableInfoRetrived = true; });
}

void SplashSceneScript::OnStart() {
    // Both are empty until now, and the first text on screen is what loads the fonts: the slowest part of a first
    // frame, which is up before the script starts.
    ProgressText = qobject_cast<Label*>(Object()->Instantiate("splash_caption").get());
    versionText = qobject_cast<Label*>(Object()->Instantiate("splash_version").get());
    // Must come before any text is taken from Lang, such as the version text below.
    Lang::Load(SavedText(PlayerConfig::kLanguage, Lang::kDefaultLanguage));
    versionText->SetText(Lang::VersionText());
    VLog::d("version", Device::kAppVersion);
    Service<Device>().screenMaySleep = false;
    SaveText(PlayerConfig::kLastScene, Scenes::LOGIN_SCENE);
    Log::Debug("Splash Notification");

    GameControllerInstance = GameController::Instance;
    GameControllerInstance->AttachScene(this);
    StartRoutine(FillBar());
    // Gets the address of the member, so a text set by FillBar shows up with the next change of
    // dots.
    StartRoutine(ShowWithWaitingDots(ProgressText, &SelectedText));
}

Routine SplashSceneScript::FillBar() {
    // Eleven steps fill the bar from 0 to 1 in tenths, so connecting starts after about 3.3
    // seconds. The caption changes at step 5, when the bar is half full.
    for (int step = 0; step <= kBarSteps; ++step) {
        SelectedText = step < kBarSteps / 2 ? LOADING_DATA : CONNECTING_SERVER;
        ProgressImage->SetFill(double(step) / kBarSteps);
        co_await Seconds(kBarStepSeconds);
    }
    co_await Connect();
}

Routine SplashSceneScript::Connect() {
    while (!PhotonManager::IsConnected()) {
        Log::Debug("IEnumeratorConnectServer");
        GameControllerInstance->ConnectToServer();
        // A connection made during this wait is reported through ServerConnected; the loop itself
        // notices it only when the wait is over.
        co_await Seconds(kConnectRetrySeconds);
    }
}

void SplashSceneScript::ServerConnected() {
    StartRoutine(FetchCommonData());
    StartRoutine(SendSavedLogin());
    Log::Debug("GetTablesRules");
}

void SplashSceneScript::ServerDisconnected() {
    Log::Debug("OnDisconnectFromServer");
}

void SplashSceneScript::LoginSuccessfully() {
    Engine::Get().LoadScene(Scenes::GAME_MENU);
    // The wait for the common data could end in this very frame, and load the login screen instead.
    StopAllRoutines();
    // Drops the delayed call from MoveOn, which would otherwise put the login screen over the
    // menu.
    CancelCalls();
}

Routine SplashSceneScript::FetchCommonData() {
    co_await Seconds(kTableRulesWaitSeconds);
    // With the table info there after two seconds the scene moves on at once. Otherwise it does so
    // after six in all, whether or not the data has come by then.
    if (!TableInfoRetrived) {
        if (PhotonManager::IsConnected()) {
            Log::Debug("Call...............GetCommonData");
            GameController::Instance->GetCommonData();
        }
        co_await Seconds(kCommonDataWaitSeconds);
    }
    MoveOn();
}

Routine SplashSceneScript::SendSavedLogin() {
    const auto saved = SavedLogin::GetCredentials();
    // With nothing saved, MoveOn alone decides where the player goes.
    if (!saved) co_return;

    Log::Debug("Saved login of " + saved->userName);
    // MoveOn runs two seconds after the connection at the earliest, which leaves the answer about
    // one second to arrive first.
    co_await Seconds(kSavedLoginDelaySeconds);
    const QString action = "DoLogin";
    SaveText(SavedLogin::kDoAction, action);
    GameController::Instance->SilentLogin(saved->userName, saved->password, action);
}

void SplashSceneScript::MoveOn() {
    Log::Debug("loadNextScenefunction");
    const bool hasPlayer = PlayerConfig::GetPlayerData().has_value();
    // A saved social account is not enough: without player data the login screen opens instead.
    if (const auto social = SavedLogin::GetSocialAccount(); social && hasPlayer) {
        GameControllerInstance->FacebookLogin(social->facebookId, social->userName, social->email, social->profilePic);
        // A refusal shows nothing here, and would leave the player on this screen at every start.
        CallAfter(kConnectRetrySeconds, [] { Engine::Get().LoadScene(Scenes::LOGIN_SCENE); });
        return;
    }
    Log::Debug(hasPlayer ? "PlayerModelelse" : "PlayerModelNull");
    Engine::Get().LoadScene(Scenes::LOGIN_SCENE);
}

Routine SplashSceneScript::AllRings(Ref<SceneObject> source, Ref<SceneObject> target, bool infinite, int Count) {
    co_await Seconds(kRingsDelaySeconds);
    std::array<Ref<SceneObject>, kRings> rings;
    // The five rings are made once and used again in every round.
    for (auto& ring : rings) ring = Object()->Instantiate("splash_ring");

    // An infinite run ignores Count; otherwise a Count of 0 shows no round at all.
    for (int round = 0; infinite || round < Count; ++round) {
        RoutineHandle last;
        for (const auto& ring : rings) {
            last = StartRoutine(RingAnim(ring, source, target));
            co_await Seconds(kRingGapSeconds);
        }
        // The last ring to start is the last to land, so by now all five are free for the next
        // round. A round takes about 1.45 seconds: 0.5 for the starts, 0.85 for the rest of the
        // last flight and a gap of 0.1.
        co_await last;
        co_await Seconds(kRingGapSeconds);
    }
}

Routine SplashSceneScript::RingAnim(Ref<SceneObject> ring, Ref<SceneObject> source, Ref<SceneObject> target) {
    // The parent comes first, as the local scale set below is relative to it.
    ring->SetParent(source->Parent());
    ring->SetPosition(source->Position());
    ring->SetLocalScale(source->LocalScale());
    ring->SetAngle(source->Angle());

    const double start = Time().Now();
    while (!Time().Reached(start + kRingArrivalSeconds) && ring->Position() != target->Position()) {
        // The elapsed seconds serve as the fraction of the way, so half a second is half way. Both
        // ends are read anew each frame, so the ring follows them if they move.
        ring->SetPosition(Lerp(source->Position(), target->Position(), Time().Now() - start));
        co_await NextFrame();
    }
    // Covers the last twentieth of the way, which the loop leaves out.
    ring->SetPosition(target->Position());
}

void SplashSceneScript::SetDeviceToken() {
    const PushSubscription subscription = Service<PushService>().Subscription();
    // Without a subscription or an id, the device id saved earlier is kept.
    if (subscription.subscribed && !subscription.userId.isEmpty()) Preferences::SetDeviceId(subscription.userId);
}

void SplashSceneScript::HandleNotificationOpened(const OpenedNotification& opened) {
    GameController::HandleNotificationOpened(opened);
}
