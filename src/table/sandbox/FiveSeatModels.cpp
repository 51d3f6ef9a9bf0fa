/*
 * Checks seat counts and indexes against the five-seat table and maps players to their list
 * positions.
 */
#include "table/sandbox/FiveSeatModels.h"

#include "platform/engine/LogInk.h"

REGISTER_COMPONENT(PlayerManager)
REGISTER_QML_TYPE(test, "NetworkedTest")

NewPlayerContainer::NewPlayerContainer(std::vector<Ref<PlayerController>> players) : Players(std::move(players)) {
    if (Players.size() != kOlderTableSeats) Log::Debug(Log::Ink::Red, "Please input proper length array");
}

void PlayerManager::init() {
    for (int index = 0; index < std::ssize(Players); ++index) PlayerTable[index] = Players[index];
}

void PlayerStructure::Add(int index, const PlayerModel& playermodel) {
    // Logging does not stop the call: for index 5 it is at() below that throws.
    if (index < 0 || index >= kOlderTableSeats) Log::Debug(Log::Ink::Red, "index out of bound");
    Players.at(index) = playermodel;
}
