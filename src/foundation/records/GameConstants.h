/*
 * Gathers numeric codes, card text separators and key names under one struct, which also passes on
 * what it inherits from CardNumbers. The key names are references to the QStrings of
 * PlayerConstants, so their text is spelt there and has the same value under both structs.
 * gameTypeString links a plain number to GAMETYPE by comparing it with the enum's values.
 */
#pragma once

#include <QString>
#include <cstdint>

#include "foundation/records/CardNumbers.h"
#include "foundation/records/PlayerConstants.h"

// Not to be mixed with GameType, which differs in letter case alone: 1 is CutPatti here but
// NORMAL_TABLE there. gameTypeString compares plain numbers with these values, so renumbering
// changes its results.
enum class GAMETYPE { TeenPatti = 0, CutPatti = 1 };

struct GameConstants : CardNumbers {
    // The text is an underscore, not a hyphen, whatever splits or joins with it.
    static inline const QString CARD_VALUE_SPLITTER_DASH = QStringLiteral("_");
    static inline const QString CARD_VALUE_SPLITTER_COMMA = QStringLiteral(",");

    // Looked up through GameConstants, this hides a member of the same name in CardNumbers, should
    // there be one.
    static constexpr int CARD_A = 14;

    // For the older connection layer.
    static constexpr int EVENT_START_MATCHING_PLAYERS = 1;
    // Numbers are unique only within their group: 1 is an event, a player state, a game state and
    // a result alike, so a bare number means nothing without its group.
    static constexpr int EVENT_SET_GAME_PLAYERS = 2;
    static constexpr int EVENT_START_GAME_PLAY = 3;
    static constexpr int EVENT_PLAYER_JOINED_GAME = 4;
    static constexpr int EVENT_PLAYER_LEFT_GAME = 5;
    static constexpr int EVENT_SHUFFLE_CARD_IN_GAME = 6;
    static constexpr int EVENT_PLAYER_PACK = 7;
    static constexpr int EVENT_PLAYER_TURN = 8;
    static constexpr int PLAYER_STATE_IN_ACTIVE = 0;
    static constexpr int PLAYER_STATE_ACTIVE = 1;
    static constexpr std::uint8_t GAME_MAX_PLAYER = 5;
    static constexpr std::uint8_t GAME_STATE_MATCHING_PLAYER = 0;
    static constexpr std::uint8_t GAME_STATE_SET_PLAYERS = 1;
    static constexpr std::uint8_t GAME_STATE_RUNNING = 2;
    static constexpr std::uint8_t GAME_STATE_SHUFFLE_CARD = 3;
    static constexpr std::uint8_t GAME_MATCHING_TIME_OUT = 7;
    static constexpr int ERROR_CODE_MATCH_NOT_FOUND = 32760;
    static constexpr int RESULT_SERVER_CONNECTION = 1;
    static constexpr int RESULT_CREATE_PROFILE_API = 2;
    static constexpr int RESULT_JOINED_ROOM = 3;

    // Bound by reference, not copied, which is why PlayerConstants.h must be included above. Some
    // keys, such as KEY_PlayerId and KEY_SESSION, have no alias here and are reached through
    // PlayerConstants.
    static inline const QString& KEY_PLAYER_CARD = PlayerConstants::KEY_PLAYER_CARD;
    static inline const QString& KEY_DEALER = PlayerConstants::KEY_DEALER;
    static inline const QString& KEY_GAME_STATE = PlayerConstants::KEY_GAME_STATE;
    static inline const QString& KEY_PLAYER_STATE = PlayerConstants::KEY_PLAYER_STATE;
    static inline const QString& KEY_UserId = PlayerConstants::KEY_UserId;
    static inline const QString& KEY_Name = PlayerConstants::KEY_Name;
    static inline const QString& KEY_Points = PlayerConstants::KEY_Points;
    static inline const QString& KEY_Pic = PlayerConstants::KEY_Pic;
    static inline const QString& KEY_Hammer = PlayerConstants::KEY_Hammer;
    static inline const QString& KEY_DeviceId = PlayerConstants::KEY_DeviceId;
    static inline const QString& KEY_IsGuest = PlayerConstants::KEY_IsGuest;
    static inline const QString& KEY_Email = PlayerConstants::KEY_Email;
    static inline const QString& KEY_CreateDate = PlayerConstants::KEY_CreateDate;
    static inline const QString& KEY_DeviceType = PlayerConstants::KEY_DeviceType;
    static inline const QString& KEY_Level = PlayerConstants::KEY_Level;
    static inline const QString& KEY_FacebookId = PlayerConstants::KEY_FacebookId;
    static inline const QString& KEY_FacebookToken = PlayerConstants::KEY_FacebookToken;
    static inline const QString& KEY_IsSound = PlayerConstants::KEY_IsSound;
    static inline const QString& KEY_IsVibrate = PlayerConstants::KEY_IsVibrate;

    // A null text for a number that is no GAMETYPE.
    static QString gameTypeString(int gameKind) {
        // The enum is scoped and does not convert by itself, hence the casts. For example, 1 fails
        // here, matches the next test and gives cutpatti, while 2 or -1 falls through both.
        if (gameKind == static_cast<int>(GAMETYPE::TeenPatti)) return QStringLiteral("teenpatti");
        if (gameKind == static_cast<int>(GAMETYPE::CutPatti)) return QStringLiteral("cutpatti");
        return {};
    }
};
