/*
 * Builds a player record from the seat's own fields and never from a running hand, so members not
 * named here keep their defaults.
 */
#include "backend/dealer/Seat.h"

namespace backend {

PhotonUserData Seat::Record() const {
    return {.ActorNr = actor,
            .UserId = account.UserId(),
            .DbUserId = account.UserId(),
            .PlayerState = dealtIn ? PhotonUserData::kActive : PhotonUserData::kInActive,
            .PlayerType = dealer ? PhotonUserData::kDealer : QString(),
            .IsBot = IsBot(),
            .Position = position,
            .IsBackground = !IsPresent(),
            .UserName = account.name};
}

}  // namespace backend
