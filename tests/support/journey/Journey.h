#pragma once

#include "backend/store/Store.h"
#include "foundation/records/Scenes.h"
#include "support/journey/TestPeripherals.h"
#include "support/link/ScriptedClient.h"
#include "support/stage/Stage.h"

// The whole game against the real server core, both on the stage's stepped clock. Other players are ScriptedClients
// on `link`. The steps that wait throw when they do not arrive, which fails the test and says what is on screen.
class Journey : public Stage {
public:
    static constexpr auto kUserName = "asha";
    static constexpr auto kPassword = ScriptedClient::kPassword;

    explicit Journey(std::uint64_t seed = 1, backend::ServerOptions options = Link::TestOptions());
    ~Journey() override;

    // Starts the game at its splash screen; a running one is quit first. The data folder stays the same.
    void Launch();
    void Launch(Peripherals peripherals);
    void Quit();

    // Each goes on from wherever the game is, launching it if need be.
    void GoToLoginScreen();
    void LogInToLobby(const QString& userName = kUserName, const QString& password = kPassword);
    void PracticeToLobby();

    // From the login screen, up to the tap that sends the login.
    void SubmitLogin(const QString& userName, const QString& password);

    void WaitForScene(const QString& scene, double maxSeconds = 30);
    void WaitForText(const QString& text, double maxSeconds = 30);
    void WaitFor(const std::function<bool()>& condition, double maxSeconds = 30);
    static QString Scene() { return Engine::Get().ActiveScene(); }

    // As the settings popup does it.
    static void SwitchLanguage(const QString& language);
    // Hands the app a web-RPC answer as though the server had sent it.
    static void ReceiveAnswer(const QString& text);

    // The logged-in player in the server's books.
    backend::Store& Books() { return link.Server().Books(); }
    static backend::AccountId PlayerId();
    backend::Funds ServerFunds();
    Decimal ServerChips() { return ServerFunds().chips; }

    // The running game's line to the server, to cut or stall.
    LinkTransport& Line() { return *line_; }
    QString DataFolder() const { return dataFolder_.path(); }

    void StepFrame() override;

    Link link;
    Handset handset;
    // Taken up at the next launch.
    Settings settings;

private:
    QTemporaryDir dataFolder_;
    std::optional<Application> application_;
    LinkTransport* line_ = nullptr;
    std::int64_t frames_ = 0;
};
