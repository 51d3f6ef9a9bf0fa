#pragma once

#include <map>

#include "foundation/records/GameType.h"
#include "foundation/records/TeenPattiGame.h"
#include "game/machine/State.h"
#include "table/TableController.h"
#include "table/seats/PlayerContainer.h"
#include "table/seats/PlayerController.h"

class TeenPattiController;

// What the table's states share: the controller's objects, and the steps that several of them take.
class BaseGameState : public State {
    Q_OBJECT

public:
    virtual void PlayerLeft(int GlobalPosition);
    // Seats a player who joined while a hand is running.
    virtual void PlayerJoin(int PlayerPos, int PhotonID, const QString& UserName);

protected:
    static constexpr int kNoSeat = -1;

    void OnCreate() override;

    // A routine that goes on through changes of state, but not beyond the hand.
    RoutineHandle StartHandRoutine(Routine routine);

    // Ends the hand's routines and takes away what it left in the middle of the table and on the action bar.
    void ClearTable();
    void ShowHukum(int card);
    void ShowInviteCode();
    void ShowLimits();
    void CloseActionBar();
    // For a player who has no further move in this hand.
    void ReplaceActionBarByLimits();

    // Takes a hand's cards, marks and effects off a seat, and leaves its occupant.
    static void ClearSeat(PlayerController& seat);
    void VacateSeats();
    static void Dim(PlayerController& seat);
    // Null when that player is not in the room.
    PlayerController* SeatNewcomer(int position, int actor, const QString& userName);
    // From the profile that the room holds for a bot or a player. Returns false for a player who is not in the room.
    static bool ShowProfile(int actor, PlayerController& seat, const QString& userName = {});
    void ApplyScoreVisibility(PlayerController& seat) const;
    // Takes a seat out of the hand and throws its cards in.
    void Fold(int position);
    // The same, with the cards turned face down first.
    void Pack(int position);
    // False once the seat has been left, and taken by somebody who waits for the next hand.
    static bool WasDealtIn(const PlayerController* seat) { return seat->PlayerType != TeenPattiGame::GUEST; }
    bool IsLocal(const PlayerController* seat) const { return seat == AvailablePlayers.front(); }

    Ref<TeenPattiController> Controller;
    std::vector<Ref<PlayerController>> AvailablePlayers;
    Ref<::TableController> TableController;
    std::shared_ptr<::PlayerContainer> PlayerContainer;
    ::GameType GameType = ::GameType::NONE;  // as it was when the state was made
    std::shared_ptr<std::map<int, PlayerDataModel>> BotsData;
    std::shared_ptr<TeenPattiGame> Game;
};
