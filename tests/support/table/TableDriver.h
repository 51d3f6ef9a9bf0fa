#pragma once

#include <list>

#include "game/TeenPattiController.h"
#include "support/journey/Journey.h"
#include "support/player/TablePlayer.h"

// Plays a journey's player at a table, by real clicks:
//
//   TableDriver table(*this);
//   table.Rig("As Ah Ad");
//   table.SitDown();
//   table.WaitForMyTurn();
//   table.Chaal();
class TableDriver {
public:
    static constexpr int kBoot = 100;
    static constexpr int kNoBots = 0;
    static constexpr double kPatience = 120;

    explicit TableDriver(Journey& journey, int botsFillTo = 3);

    // Cards for the top of a coming deal, one call for each: "As Kh 10d  2c 2d 7h". They go three to each person in the
    // order of arriving, then three to each bot; the next is the hukum card.
    void Rig(const QString& cards);
    // Leaves the logged-in player with just so many chips on the server.
    void SetChips(const Decimal& chips);

    // Logs in if need be, hands over as the lobby does, and returns once the room is entered.
    void SitDown(GameType kind = GameType::NORMAL_TABLE, int boot = kBoot);
    // Another person at the table of that kind, who may also sit down first. Until `onMyTurn` is replaced, each of
    // their turns is a chaal of the least stake.
    TablePlayer& AddRival(const QString& name, std::optional<Decimal> chips = {},
                          GameType kind = GameType::NORMAL_TABLE, int boot = kBoot);
    // Makes a rival take that step a second into each turn.
    static void OnEachTurn(TablePlayer& rival, std::function<void()> step);

    template <class State>
    static bool IsIn() {
        return TeenPattiController::Instance && Game().Current<State>();
    }
    template <class State>
    void WaitFor(double maxSeconds = kPatience) {
        journey_.WaitFor(IsIn<State>, maxSeconds);
    }
    // Until a move can be made.
    static bool IsMyTurn();
    void WaitForMyTurn() { journey_.WaitFor(IsMyTurn, kPatience); }
    // Until the cards are dealt and the action bar is open.
    void WaitForCards();

    void See() { Tap(*Me().SeeCardButton); }
    void Raise() { Tap(*Screen().PlusAmountButton); }
    void Chaal() { Tap(*Screen().ChaalButton); }
    void Pack() { Tap(*Screen().PackButton); }
    // Or a side show, whichever the button offers.
    void Show() { Tap(*Screen().ShowButton); }
    void Hammer() { Tap(*Screen().HammerViewButton); }
    // Calls on every turn, and asks for a show once it is offered. Returns when the countdown begins.
    void PlayHandOut();

    static TeenPattiController& Game() { return *TeenPattiController::Instance; }
    static TableController& Screen() { return *Game().TableController; }
    static PlayerController& Me() { return *Game().PlayerController0; }
    static PlayerController& SeatOf(const TablePlayer& rival) { return *Game().SeatAt(rival.position); }
    static bool ShowsFaces(const PlayerController& seat);
    static int PlayersInHand() { return static_cast<int>(Game().PlayerContainer->GetActivePlayers().size()); }

private:
    // Throws for a button that is hidden or off.
    void Tap(Button& button);

    Journey& journey_;
    std::shared_ptr<std::deque<backend::Deck>> deals_ = std::make_shared<std::deque<backend::Deck>>();
    std::list<TablePlayer> rivals_;
};
