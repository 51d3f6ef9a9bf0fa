#pragma once

#include <optional>

#include "foundation/records/JsonUtils.h"
#include "foundation/records/PlayerDataModel.h"
#include "foundation/records/TableRules.h"

// The player's profile, settings and cached server data. Every save is durable when it returns. A record reads as
// none when it is missing or cannot be understood; a text reads as empty.
class PlayerConfig {
public:
    // Keys that their screens write themselves, with SaveText.
    static inline const QString kLanguage = "language";
    static inline const QString kLastScene = "USER_LAST_SCENE";

    static void SavePlayerData(const PlayerDataModel& player);
    static std::optional<PlayerDataModel> GetPlayerData();

    // The saved player, or a fresh profile before any login.
    static PlayerDataModel Player();

    // 1 is on, which is the default, and 0 is off.
    static void SaveSoundData(int on);
    static int GetSoundata();
    static void SaveVibrationData(int on);
    static int GetVibrationData();

    static void SaveDeviceTone(const QString& token);
    static QString GetDeviceToken();

    static void SaveMessageData(const JsonUtils::ChattingMessagemain& messages);
    static std::optional<JsonUtils::ChattingMessagemain> GetMessageData();

    static void SaveTableData(const JsonUtils::TablePotInfo& tables);
    static std::optional<JsonUtils::TablePotInfo> GetTableData();

    static void SaveIAPData(const JsonUtils::IAPDataPojo& purchase);
    static std::optional<JsonUtils::IAPDataPojo> GetIAPData();

    static void SaveCommonData(const JsonUtils::CommonUserDataPojo& data);
    static std::optional<JsonUtils::CommonUserDataPojo> GetCommonData();

    static void SaveCommonUserData(const JsonUtils::CommonUserData& data);
    static std::optional<JsonUtils::CommonUserData> GetCommonUserData();

    static void SetTableRules(const TableRules& rules);
    static std::optional<TableRules> getTableRules();

    static void SaveBotAvailabilioty(int flag);
    static int GetBotAvailabilioty();

    static void SaveLimitTime(const QString& time);
    static QString GetLimitTime();

    static void SaveVideoAddTime(const QString& time);
    static QString GetVideoAddTime();

    static void SetCustomBootAmount(const QString& amount);
    static QString GetCustomBootAmount();

    // The log-out: deletes every preference of the app, and the saved secrets.
    static void Clear();
};
