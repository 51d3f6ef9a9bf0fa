/*
 * Plays the game as a user would, by finding its widgets by name and clicking them. Waiting goes
 * through WaitFor, which checks a condition and calls the derived class's Pass between two checks,
 * so the same steps serve a game in real time and a stepped one. Launch must come first;
 * GoToLobby, GoToTable and PlayHand then follow in that order, as each starts from the screen
 * where the last one ended.
 */
#include "RunningGame.h"

#include "foundation/records/Scenes.h"
#include "game/TeenPattiController.h"
#include "game/states/MyTurn.h"
#include "game/states/NextGameWaitState.h"
#include "game/states/WinnerState.h"
#include "platform/ui/InputField.h"

namespace {

constexpr double kThinkingSeconds = 0.6;
// In the game's time: at a clock speed of 10, a wait gives up after about 60 real seconds.
constexpr double kPatienceSeconds = 600;
// The lobby shows its next reward once it has heard from the server again.
constexpr double kRewardSeconds = 3;

template <class T>
Ref<T> Find(const QString& parent, const QString& name) {
    const Ref<SceneObject> object = Engine::Get().Find(parent);
    return object ? object->findChild<T*>(name) : nullptr;
}

void Tap(const QString& name) {
    Engine::Get().Find(name)->GetComponent<Button>()->Click();
}

template <class State>
bool IsIn() {
    return bool(TeenPattiController::Instance->Current<State>());
}

bool IsMyTurn() {
    const auto turn = TeenPattiController::Instance->Current<MyTurn>();
    return turn && turn->AllowButtonClick;
}

// Makes one click per call. While the see button shows, that is the click, and the pack, show or
// chaal is left to a later call, if IsMyTurn still holds then.
void Move(RunningGame::Style style) {
    const TeenPattiController& game = *TeenPattiController::Instance;
    if (const auto see = game.PlayerController0->SeeCardButton; see->IsActiveInHierarchy()) return see->Click();
    if (style == RunningGame::Style::kLookAndPack) return game.TableController->PackButton->Click();
    const bool lastTwo = game.PlayerContainer->GetActivePlayers().size() == 2;
    (lastTwo ? game.TableController->ShowButton : game.TableController->ChaalButton)->Click();
}

}  // namespace

RunningGame::RunningGame(double clockSpeed)
    : desktop_(
          {.listen = "127.0.0.1:0", .dataFolder = dataFolder_.path(), .useKeychain = false, .clockSpeed = clockSpeed},
          {.botsFillTo = kSeats}) {}

void RunningGame::Launch(Peripherals peripherals) {
    desktop_.AwaitServer();
    application_.emplace(desktop_.GetSettings(), std::move(peripherals));
    application_->GetEngine().Window().show();
}

void RunningGame::GoToLogin() {
    WaitFor([] { return Engine::Get().ActiveScene() == Scenes::LOGIN_SCENE; });
    Wait(1);
}

void RunningGame::GoToLobby() {
    Engine& engine = Engine::Get();
    GoToLogin();
    Tap("login");
    Find<InputField>("loginForm", "userName")->SetText("asha");
    Find<InputField>("loginForm", "password")->SetText("benchmark");
    Find<Button>("loginForm", "submit")->Click();

    WaitFor([&] { return engine.ActiveScene() == Scenes::GAME_MENU; });
    for (const char* reward : {"bonusPopup", "giftPopup"}) {
        WaitFor([&] { return engine.Find(reward); });
        Wait(1);
        Find<Button>(reward, "ok")->Click();
    }
    Wait(kRewardSeconds);
}

void RunningGame::GoToTable() {
    Tap("openTable");
    WaitFor([] { return Engine::Get().ActiveScene() == Scenes::TEEN_PATTI_GAME; });
}

void RunningGame::PlayHand(Style style) {
    // The condition also plays: a check may make a move and then wait inside it, which runs
    // further frames. If it is still the player's turn afterwards, as it can be once the cards are
    // seen, Look has the next frame drawn.
    WaitFor([&] {
        if (IsMyTurn()) {
            Move(style);
            Wait(kThinkingSeconds);
            if (IsMyTurn()) Look();
        }
        return IsIn<WinnerState>();
    });
    if (TeenPattiController::Instance->PlayerContainer->GetAllPlayers().size() != kSeats) {
        throw std::runtime_error("the table is not full");
    }
    WaitFor(IsIn<NextGameWaitState>);
}

void RunningGame::WaitFor(const std::function<bool()>& condition) {
    // The condition is checked before the first Pass, so one that already holds costs no frame.
    for (const double deadline = Time().Now() + kPatienceSeconds; !condition(); Pass()) {
        if (Time().Reached(deadline)) throw std::runtime_error("stuck in " + Engine::Get().ActiveScene().toStdString());
    }
}

void RunningGame::Wait(double gameSeconds) {
    WaitFor([end = Time().Now() + gameSeconds] { return Time().Reached(end); });
}
