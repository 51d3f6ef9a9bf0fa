/*
 * Runs the whole app inside a test, against a server reached over a simulated link. Launch builds
 * the app and Quit takes it down, and a Journey can do this repeatedly on the same data folder.
 * StepFrame moves the link's time and the app forward together, and the waiting helpers are built
 * on such steps.
 */
#include "support/journey/Journey.h"

#include "foundation/language/Lang.h"
#include "foundation/pictures/LoadImage.h"
#include "foundation/saved/PlayerConfig.h"
#include "foundation/saved/SavedText.h"
#include "server/PhotonManager.h"
#include "server/TableChoice.h"

namespace {

backend::Millis TimeOfFrame(std::int64_t frame) {
    // Rounded from the total, so errors do not add up: at 60 frames a second, frames 1 to 3 end at
    // 16, 33 and 50 ms.
    return backend::Millis(frame * 1000 / Clock::kFramesPerSecond);
}

// What a new process would not have.
void ForgetStatics() {
    TableChoice::TableType.clear();
    TableChoice::Variations.clear();
    TableChoice::CustomBootAmount = 0;
    LoadImage::cacheSprite.clear();
}

}  // namespace

Journey::Journey(std::uint64_t seed, backend::ServerOptions options) : link(seed, std::move(options)) {
    settings.server = "ws://" + Link::kServerHost;
    settings.dataFolder = dataFolder_.path();
    settings.useKeychain = false;
    settings.debugLog = qEnvironmentVariable("TEENPATTI_DEBUG_LOG") == "on";
}

Journey::~Journey() {
    Quit();
}

void Journey::Launch() {
    Launch(TestPeripherals(handset, link, DataFolder()));
}

void Journey::Launch(Peripherals peripherals) {
    Quit();
    // Must be read before the peripherals are moved away. It is null for another kind of
    // transport.
    line_ = dynamic_cast<LinkTransport*>(peripherals.roomTransport.get());
    application_.emplace(settings, std::move(peripherals));
    // The program draws the splash before this step; a test wants what outlives every scene at once.
    application_->GetEngine().Step();
    OpenWindow();
}

void Journey::Quit() {
    application_.reset();
    // Lets the link deal with what the closing app has left on it, before the statics are cleared.
    link.Pump();
    ForgetStatics();
}

void Journey::StepFrame() {
    ++frames_;
    // Time passes for the link even while no app runs.
    link.Advance(TimeOfFrame(frames_) - TimeOfFrame(frames_ - 1));
    if (application_) Stage::StepFrame();
}

void Journey::GoToLoginScreen() {
    if (!application_) Launch();
    WaitForScene(Scenes::LOGIN_SCENE);
}

void Journey::SubmitLogin(const QString& userName, const QString& password) {
    // The form may still be open from an earlier attempt.
    if (!Find("loginForm")) Click("choices/login");
    Type("loginForm/userName", userName);
    Type("loginForm/password", password);
    Click("loginForm/submit");
}

void Journey::LogInToLobby(const QString& userName, const QString& password) {
    GoToLoginScreen();
    SubmitLogin(userName, password);
    WaitForScene(Scenes::GAME_MENU);
}

void Journey::PracticeToLobby() {
    GoToLoginScreen();
    Click("choices/practice");
    WaitForScene(Scenes::GAME_MENU);
}

void Journey::WaitFor(const std::function<bool()>& condition, double maxSeconds) {
    const testing::AssertionResult arrived = StepUntil(condition, maxSeconds);
    // Throws, because a failed check inside a helper would end only the helper and let the test
    // run on.
    if (!arrived) throw std::runtime_error(arrived.message());
}

void Journey::WaitForScene(const QString& scene, double maxSeconds) {
    WaitFor([&] { return Scene() == scene; }, maxSeconds);
    // Enough for what a scene asks on starting to be answered.
    constexpr int kSettleFrames = 3;
    for (int i = 0; i < kSettleFrames; ++i) StepFrame();
}

void Journey::WaitForText(const QString& text, double maxSeconds) {
    WaitFor([&] { return Sees(text); }, maxSeconds);
}

void Journey::SwitchLanguage(const QString& language) {
    // Saved for the next launch, then applied to the running app.
    SaveText(PlayerConfig::kLanguage, language);
    Lang::Current().setLanguage(Lang::kResource, language);
}

void Journey::ReceiveAnswer(const QString& text) {
    // Skips the link, so an app must be running.
    PhotonManager::Instance->OnWebRpcResponse({.text = text});
}

backend::AccountId Journey::PlayerId() {
    return backend::ParseAccountId(PlayerConfig::Player().UserID).value();
}

backend::Funds Journey::ServerFunds() {
    return Books().ledger.Balance(PlayerId());
}
