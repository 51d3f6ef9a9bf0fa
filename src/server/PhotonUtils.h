#pragma once

#include "foundation/records/PlayerDataModel.h"

class PhotonUtils {
public:
    // Publishes the saved player as the property "profile", for the other seats to show. The members that would let
    // somebody act as this player go out empty.
    static void SaveUserInPhoton();

    // The local player's profile as it came back from the room, with those members restored: fit to be saved.
    static PlayerDataModel WithLocalSecrets(PlayerDataModel published);
};
