#pragma once

#include "foundation/records/GuestGameRecord.h"
#include "game/states/BaseGameState.h"

// Rebuilds a running hand from the dealer's snapshot, and then waits for the hand's next event.
class GuestPlayerJoinState : public BaseGameState {
    Q_OBJECT

public:
    // For a player who arrives in the middle of a hand.
    void SyncGame(const GuestGameRecord& record);
    // For a player who is back from the background.
    void SyncGameForegroundPlayer(const GuestGameRecord& record);

    // The entry, when given, names and pictures a player who is no longer in the room.
    void SetUserData(int actor, PlayerController& seat, const UserData* entry);

private:
    // Returns the local player's entry; there is none while the player waits for a bot to give way.
    const UserData* TakeOwnPlace(const GuestGameRecord& record);
    PlayerController& Seat(const UserData& entry);
    void Restore(PlayerController& seat, const UserData& entry);
    void ShowHand(const GuestGameRecord& record);
    void OpenActionBar(bool hasSeenCards);
};
