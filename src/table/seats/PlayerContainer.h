#pragma once

#include <map>
#include <set>
#include <vector>

#include "table/seats/PlayerController.h"

// Who sits where. The server numbers the seats alike for everyone (global positions); each client turns the table so
// that its own player has the first seat view (local positions).
class PlayerContainer {
public:
    static constexpr int kSeats = 7;
    static constexpr int kNoPosition = -1;

    using Seats = std::vector<Ref<PlayerController>>;

    // The seat views by local position.
    explicit PlayerContainer(Seats players);

    // The local player's global position. Forgets the occupants.
    void SetOffset(int offset);
    void Reset();

    // Null, or kNoPosition, for a position that is not at the table.
    Ref<PlayerController> Get(int GlobalPosition) const;
    Ref<PlayerController> GetPlayerUsingLocal(int LocalPosition) const;
    int GetLocalPosition(int GlobalPosition) const;
    Ref<PlayerController> GetMePlayer() const { return Players.at(0); }
    int GetMyPosition() const { return Offset; }
    // These two go by the offset alone, whether or not anybody sits there.
    int GetPosUsingPlayer(const PlayerController* Controller) const;
    bool IsOccupant(const PlayerController* Player) const { return GetPosUsingPlayer(Player) != kNoPosition; }

    Seats GetAllPlayers() const;
    Seats GetActivePlayers() const;
    std::map<int, Ref<PlayerController>> GetActivePlayersWithPos() const;
    Ref<PlayerController> GetUsingID(int ID) const;
    int GetPosUsingID(int ID) const;
    Ref<PlayerController> GetDealer() const;
    int GetEmptySlot() const;
    bool ContainsPhotonID(int PhotonID) const;

    // These four throw when the position is taken.
    void AddActivePlayer(int Position, int ID);
    void Enable(int Position, int ID);
    void AddPackPlayer(int Position, int ID);
    void AddGuestPlayer(int Position, int ID);
    void PackPlayer(int Position);
    void RemovePlayer(int Position);

    // The nearest active position below, round the table and back to the position itself.
    int FindPreviousPlayer(int CurrentPosition) const;
    int FindNextChaalFromDealer(int DealerPosition) const { return FindPreviousPlayer(DealerPosition); }
    int FindNextChaalFromPlayer(int CurrentChaalPosition) const { return FindPreviousPlayer(CurrentChaalPosition); }
    int FindNextDealer(int PreviousDealerPos) const { return FindPreviousPlayer(PreviousDealerPos); }

    // Whether this client is the announcer, the one that raises the follow-up events of a move: the attentive human
    // in the lowest position or, failing one, the room's master client.
    bool isValidUser() const;

    const Seats Players;

private:
    int ToLocal(int globalPosition) const;
    Ref<PlayerController> SeatAt(int localPosition) const;
    // False for a position that is not at the table.
    bool Occupy(const char* operation, int position, int id);
    void CheckOffset(const char* operation) const;

    std::map<int, int> PosIDDic;
    std::set<int> ActiveSet;
    std::map<int, int> Occupants;  // global position to actor number, in the hand or not
    std::map<const PlayerController*, int> PlayerPosMap;
    int Offset = kNoPosition;
};
