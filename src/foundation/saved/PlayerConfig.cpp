/*
 * Turns records into JSON text and keeps each under its own key in the preference store, next to
 * plain texts and numbers. Writes go through SaveText or SaveInt, which save at once; record reads
 * go through SavedRecord, which gives none for absent or unreadable text. Nothing is cached here,
 * so a getter reads the store afresh, and changing a record means reading it, altering the copy
 * and saving it whole. Clear ends all of this at log-out.
 */
#include "foundation/saved/PlayerConfig.h"

#include "foundation/saved/SavedText.h"
#include "platform/engine/Service.h"
#include "platform/json/Json.h"
#include "platform/services/CredentialStore.h"
#include "platform/services/PreferenceStore.h"

namespace {

// Changing one of these strings orphans what installed apps have already saved under it.
constexpr char kPlayerData[] = "player_data";
constexpr char kSound[] = "player_sound";
constexpr char kVibration[] = "player_vibration";
constexpr char kDeviceToken[] = "device_token";
constexpr char kMessageData[] = "message_data";
constexpr char kTableInfo[] = "table_info";
constexpr char kBotNotAvailable[] = "Bot_Not_Available";
constexpr char kIapData[] = "Iap_Data";
constexpr char kCommonData[] = "CommonData";
constexpr char kUserCommonData[] = "UserCommonData";
constexpr char kCoinLimit[] = "CoinLimit";
constexpr char kTableRules[] = "table_rules";
constexpr char kVideoAddTimer[] = "video_add_timer";
constexpr char kCustomBootAmount[] = "custom_boot_amount";

// Default for both settings, and the value SoundManager compares with before it plays or vibrates.
constexpr int kOn = 1;

template <class Record>
std::optional<Record> SavedRecord(const QString& key) {
    const QString text = SavedText(key);
    // An empty text isn't handed to the parser; nullopt converts to the optional that TryRead
    // returns, so both branches share a type.
    return text.isEmpty() ? std::nullopt : Json::TryRead<Record>(text);
}

}  // namespace

void PlayerConfig::SavePlayerData(const PlayerDataModel& player) {
    SaveText(kPlayerData, Json::Write(player));
}

std::optional<PlayerDataModel> PlayerConfig::GetPlayerData() {
    return SavedRecord<PlayerDataModel>(kPlayerData);
}

// value_or returns a copy, so changes to the result are lost unless SavePlayerData is called with
// it.
PlayerDataModel PlayerConfig::Player() {
    return GetPlayerData().value_or(PlayerDataModel());
}

void PlayerConfig::SaveSoundData(int on) {
    SaveInt(kSound, on);
}

// With nothing saved this is 1, so a new install or a log-out leaves sound on.
int PlayerConfig::GetSoundata() {
    return SavedInt(kSound, kOn);
}

void PlayerConfig::SaveVibrationData(int on) {
    SaveInt(kVibration, on);
}

int PlayerConfig::GetVibrationData() {
    return SavedInt(kVibration, kOn);
}

void PlayerConfig::SaveDeviceTone(const QString& token) {
    SaveText(kDeviceToken, token);
}

QString PlayerConfig::GetDeviceToken() {
    return SavedText(kDeviceToken);
}

void PlayerConfig::SaveMessageData(const JsonUtils::ChattingMessagemain& messages) {
    SaveText(kMessageData, Json::Write(messages));
}

std::optional<JsonUtils::ChattingMessagemain> PlayerConfig::GetMessageData() {
    return SavedRecord<JsonUtils::ChattingMessagemain>(kMessageData);
}

void PlayerConfig::SaveTableData(const JsonUtils::TablePotInfo& tables) {
    SaveText(kTableInfo, Json::Write(tables));
}

std::optional<JsonUtils::TablePotInfo> PlayerConfig::GetTableData() {
    return SavedRecord<JsonUtils::TablePotInfo>(kTableInfo);
}

void PlayerConfig::SaveIAPData(const JsonUtils::IAPDataPojo& purchase) {
    SaveText(kIapData, Json::Write(purchase));
}

std::optional<JsonUtils::IAPDataPojo> PlayerConfig::GetIAPData() {
    return SavedRecord<JsonUtils::IAPDataPojo>(kIapData);
}

void PlayerConfig::SaveCommonData(const JsonUtils::CommonUserDataPojo& data) {
    SaveText(kCommonData, Json::Write(data));
}

std::optional<JsonUtils::CommonUserDataPojo> PlayerConfig::GetCommonData() {
    return SavedRecord<JsonUtils::CommonUserDataPojo>(kCommonData);
}

void PlayerConfig::SaveCommonUserData(const JsonUtils::CommonUserData& data) {
    SaveText(kUserCommonData, Json::Write(data));
}

std::optional<JsonUtils::CommonUserData> PlayerConfig::GetCommonUserData() {
    return SavedRecord<JsonUtils::CommonUserData>(kUserCommonData);
}

void PlayerConfig::SetTableRules(const TableRules& rules) {
    SaveText(kTableRules, Json::Write(rules));
}

// TeenPattiController::tableRulesEvent takes value() of this, which throws
// std::bad_optional_access on none, so rules must be saved before that event.
std::optional<TableRules> PlayerConfig::getTableRules() {
    return SavedRecord<TableRules>(kTableRules);
}

void PlayerConfig::SaveBotAvailabilioty(int flag) {
    SaveInt(kBotNotAvailable, flag);
}

// Falls back to 0, the default of SavedInt, unlike the sound and vibration settings.
int PlayerConfig::GetBotAvailabilioty() {
    return SavedInt(kBotNotAvailable);
}

void PlayerConfig::SaveLimitTime(const QString& time) {
    SaveText(kCoinLimit, time);
}

QString PlayerConfig::GetLimitTime() {
    return SavedText(kCoinLimit);
}

void PlayerConfig::SaveVideoAddTime(const QString& time) {
    SaveText(kVideoAddTimer, time);
}

QString PlayerConfig::GetVideoAddTime() {
    return SavedText(kVideoAddTimer);
}

void PlayerConfig::SetCustomBootAmount(const QString& amount) {
    SaveText(kCustomBootAmount, amount);
}

QString PlayerConfig::GetCustomBootAmount() {
    return SavedText(kCustomBootAmount);
}

void PlayerConfig::Clear() {
    // Reaches beyond this class: GamePrefs, Preferences and the plain parts of SavedLogin live in
    // the same store.
    Service<PreferenceStore>().DeleteAll();
    Service<PreferenceStore>().Save();
    Service<CredentialStore>().DeleteAll();
}
