/*
 * Tells actor numbers apart by sign: IsBot gives true for -8882 and false for 5.
 */
#pragma once

struct BotPhotonID {
    static constexpr int BOT_PHOTON_ID_1 = 0;
    static constexpr int BOT_PHOTON_ID_2 = -8882;
    static constexpr int BOT_PHOTON_ID_3 = -8883;

    static constexpr bool IsBot(int actorNumber) { return actorNumber < 0; }
};
