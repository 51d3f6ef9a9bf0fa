#include "app/Application.h"

#include <QFontDatabase>
#include <QThreadPool>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "account/push/RoomPushService.h"
#include "account/social/DesktopSocialLogin.h"
#include "account/store/TestStore.h"
#include "platform/engine/Picture.h"
#include "server/splash/SplashSceneScript.h"

using std::make_unique;

namespace {

// Pictures of megabytes come and go with scenes and window sizes. Once one has gone, glibc would raise the size that
// it maps on its own past it, and the heap would then keep the pages of the next ones after they go: 20 MB of a
// login screen at 3840 x 2160.
void GiveBackLargePictures() {
#ifdef __GLIBC__
    constexpr int kMappedBytes = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, kMappedBytes);
#endif
}

// What the first frame will ask for is made on other cores while this one loads the scene.
void WarmUp(const GameWindow& window) {
    Picture("background").StartRender((kCanvasSize * window.PixelsPerUnit()).toSize());
}

// The first frame shows no text. Loaded before it, on another core, the fonts took 6 to 8 ms of processor, and that
// frame came 1 to 2.5 ms later.
void LoadFonts() {
    QThreadPool::globalInstance()->start([] { QFontDatabase::families(); });
}

}  // namespace

Application::Application(const Settings& settings, Peripherals peripherals)
    : engine_(peripherals.randomSeed),
      settings_(make_unique<Settings>(settings)),
      preferences_(make_unique<PreferenceStore>(settings.dataFolder + "/preferences.json")),
      credentials_(make_unique<CredentialStore>(settings.dataFolder, settings.useKeychain
                                                                         ? CredentialStore::Keychain::kUse
                                                                         : CredentialStore::Keychain::kAvoid)),
      device_(std::move(peripherals.device)),
      audio_(std::move(peripherals.audio)),
      http_(std::move(peripherals.http)),
      rooms_(make_unique<RoomClient>(std::move(peripherals.roomTransport),
                                     RoomSettings{.serverAddress = settings.server, .appId = settings.roomAppId})),
      shareSheet_(make_unique<ClipboardShareSheet>()),
      social_(make_unique<DesktopSocialLogin>()),
      purchases_(make_unique<TestStore>(settings.dataFolder + "/test-store-receipts")),
      push_(make_unique<RoomPushService>(*rooms_)),
      picker_(std::move(peripherals.picker)) {
    GiveBackLargePictures();
    // From the first frame on, before the controller that heeds the setting stands up.
    Log::SetEnabled(settings.debugLog);
    WarmUp(engine_.Window());
    engine_.OnServicePoint.Add(&engine_, [this] { rooms_->Dispatch(); });

    // The splash needs nothing else to be drawn, and its first frame is up before the rest stands up behind it.
    engine_.ShowFirst(SplashSceneScript::kScene, [this, showFrameRate = settings.showFrameRate] {
        LoadFonts();
        engine_.LongLivedLayer().Instantiate("long_lived");
        if (showFrameRate) engine_.LongLivedLayer().Instantiate("frame_rate");
    });
}

void Application::Prepare() {
    Engine::Prepare(SplashSceneScript::kScene);
}

void Application::ShowBooksFailed() {
    engine_.LongLivedLayer().Instantiate("server_stopped");
}

Application::~Application() {
    engine_.DestroyEverything();
    rooms_->Flush();
}
