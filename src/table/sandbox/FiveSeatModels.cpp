#include "table/sandbox/FiveSeatModels.h"

REGISTER_COMPONENT(PlayerManager)
REGISTER_QML_TYPE(test, "NetworkedTest")

NewPlayerContainer::NewPlayerContainer(std::vector<Ref<PlayerController>> players) : Players(std::move(players)) {
    if (Players.size() != kOlderTableSeats) Log::Debug("<color=#aa0000>Please input proper length array</color>");
}

void PlayerManager::init() {
    for (int index = 0; index < std::ssize(Players); ++index) PlayerTable[index] = Players[index];
}

void PlayerStructure::Add(int index, const PlayerModel& playermodel) {
    if (index < 0 || index >= kOlderTableSeats) Log::Debug("<color=red>index out of bound</color>");
    Players.at(index) = playermodel;
}
