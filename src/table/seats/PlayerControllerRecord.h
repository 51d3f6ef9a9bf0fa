/*
 * Carries the state of a seat as plain values that can be kept or sent apart from the live seat,
 * with a container for several such seats.
 */
#pragma once

#include "foundation/records/Card.h"
#include "foundation/records/PlayerDataModel.h"

// A snapshot of one seat.
struct PlayerControllerRecord {
    QString Name;
    int PhotonID = -1;
    // Held as text, while the seat itself holds a Decimal: SerlializePlayer writes it with
    // ToString and DeSerializePlayer parses it back.
    QString Chips = "0";
    std::int64_t Hammers = 0;
    bool IsLocalPlayer = false;
    int GlobalPosition = -1;
    int LocalPosition = -1;
    bool IsDealer = false;
    int ChaalType = 0;
    int PlayerType = 0;
    std::vector<Card> Cards;
    Decimal PreviousChaal = -1;
    bool IsBot = false;
    std::optional<PlayerDataModel> PlayerData;

    JSON_RECORD(PlayerControllerRecord, Name, PhotonID, Chips, Hammers, IsLocalPlayer, GlobalPosition, LocalPosition,
                IsDealer, ChaalType, PlayerType, Cards, PreviousChaal, IsBot, PlayerData)
};

struct PlayerControllerRecordContainer {
    std::vector<PlayerControllerRecord> PlayerRecords;
    JSON_RECORD(PlayerControllerRecordContainer, PlayerRecords)
};
