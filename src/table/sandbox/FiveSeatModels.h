#pragma once

// The seat models of the earlier five-seat table.

#include "platform/services/rooms/RoomListener.h"
#include "table/seats/PlayerController.h"

inline constexpr int kOlderTableSeats = 5;

class NewPlayerContainer {
public:
    explicit NewPlayerContainer(std::vector<Ref<PlayerController>> players);

    std::vector<Ref<PlayerController>> Players;
};

class PlayerManager : public SceneComponent {
    Q_OBJECT

public:
    explicit PlayerManager(std::vector<Ref<PlayerController>> players = {}) : Players(std::move(players)) {}

    SCENE_REFS(PlayerController, Players)
    std::map<int, Ref<PlayerController>> PlayerTable;

    void init();
};

struct PlayerModel {
    int ID = 0;
    int Chips = 0;
    int Hammers = 0;
    int GlobalPosition = 0;
    JSON_RECORD(PlayerModel, ID, Chips, Hammers, GlobalPosition)
};

// Each operation throws std::out_of_range for a seat that the table does not have.
struct PlayerStructure {
    std::vector<std::optional<PlayerModel>> Players = std::vector<std::optional<PlayerModel>>(kOlderTableSeats);

    void Add(int index, const PlayerModel& playermodel);
    void Remove(int index) { Players.at(index).reset(); }
    const std::optional<PlayerModel>& Get(int index) const { return Players.at(index); }

    JSON_RECORD(PlayerStructure, Players)
};

// A blank to start a networked experiment from.
class test : public SceneComponent, public RoomListener {
    Q_OBJECT
};
