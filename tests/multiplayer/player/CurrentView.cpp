/*
 * Copies what the running game shows into one plain remote::View that can travel in a reply. Scene
 * and login are filled in on each call; the rest needs a controller with a current state and a
 * room client that is in a room. The state is stored before the seats are added, because AddSeat
 * reads it to decide whether there are winnings to count.
 */
#include "multiplayer/player/CurrentView.h"

#include "game/TeenPattiController.h"
#include "game/states/MyTurn.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Service.h"
#include "support/stage/Stage.h"

namespace {

Decimal NumberOn(const Label& label) {
    return Decimal::Parse(QString(label.Text()).remove(','));
}

// The view keys seats by name. A bot is named by its position, bot3 for position 3, which keeps
// several bots apart.
void AddSeat(remote::View& view, const TeenPattiController& game, PlayerController& seat) {
    const auto players = game.PlayerContainer->GetActivePlayers();
    const bool playing = std::ranges::any_of(players, [&](const auto& player) { return player.get() == &seat; });
    const QString name = seat.IsBot ? "bot" + QString::number(seat.GlobalPosition) : seat.PlayerName->Text();
    view.table.seats[name] = {.position = seat.GlobalPosition,
                              .chips = seat.Chips,
                              .playing = playing,
                              .seen = playing && seat.ChaalType == TeenPattiGame::SEEN,
                              .dealer = seat.DealerImage->IsActiveInHierarchy(),
                              .hasTurn = seat.WaveView->IsActiveInHierarchy()};

    // One position may stand in the list more than once, so its chips add up: entries of 300 and
    // 200 give 500.
    if (view.state != "WinnerState") return;
    for (const CardWinner& winner : game.TableController->WinnerList) {
        if (winner.Position == seat.GlobalPosition) view.winnings[name] += winner.PlayerWonChips;
    }
}

}  // namespace

remote::View CurrentView() {
    const RoomClient& room = Service<RoomClient>();
    remote::View view{.scene = Engine::Get().ActiveScene(), .loggedIn = !room.UserId().isEmpty()};
    TeenPattiController* game = TeenPattiController::Instance;
    if (!game || !game->CurrentState() || !room.InRoom()) return view;

    view.state = game->CurrentState()->metaObject()->className();
    // The turn state must be current before its flag can be read, so that test comes first.
    view.myTurn = game->Current<MyTurn>() && game->Current<MyTurn>()->AllowButtonClick && !game->InBackground;
    view.announcer = game->PlayerContainer->isValidUser();
    view.actor = room.LocalPlayer().actor;
    for (const Card& card : game->PlayerController0->Cards) view.cards += card.Name() + ' ';

    const Label& pot = *game->TableController->TableChips;
    if (pot.IsActiveInHierarchy()) view.table.pot = NumberOn(pot);
    for (const auto& seat : game->AvailablePlayers) {
        if (seat->Object()->IsActiveInHierarchy()) AddSeat(view, *game, *seat);
    }
    return view;
}
