/*
 * Fills a PlayerDataModel from a user answer, a bot answer or a map of texts. Both answers pass
 * through CopyIdentity for the members they share, and SaveFromUserResponse then adds the
 * account's own. Members that a source does not cover keep their former values, so filling a used
 * object mixes old and new.
 */
#include "foundation/records/PlayerDataModel.h"

#include "foundation/records/PlayerConstants.h"
#include "foundation/records/UserRecords.h"

namespace {

// Works for both answer types by member name alone; dropping or renaming one of these members in
// either type stops the build.
template <class Answer>
void CopyIdentity(PlayerDataModel& player, const Answer& answer) {
    player.UniqueDeviceIdentifier = answer.DeviceId;
    player.UserID = answer.UserId;
    player.UserName = answer.Name;
    player.Score = answer.Points;
    player.ProfilePicUrl = answer.Pic;
    player.Hammer = answer.Hammer;
    player.IsGuest = answer.IsGuest;
    player.FacebookID = answer.FacebookId;
    player.UserEmail = answer.Email;
    player.DeviceType = answer.DeviceType;
    player.CreateDate = answer.CreateDate;
    player.PlayerId = answer.PlayerId;
}

}  // namespace

void PlayerDataModel::SaveFromUserResponse(const JsonUtils::UserPojo& user) {
    CopyIdentity(*this, user);
    DeviceToken = user.DeviceToken;
    RefferCode = user.RefferCode;
    RefferalUrl = user.RefferalUrl;
    // The answer holds a number and the profile a text, so 7 becomes "7".
    Level = QString::number(user.Level);
    SessionKey = user.SessionKey;
    TableCoin = user.TableCoin;
    CoinLength = user.CoinLength;
    UserType = user.UserType;
    IsActive = user.IsActive;
    // The answer's UserName goes to PlayerName, because UserName already holds the answer's Name.
    PlayerName = user.UserName;
}

void PlayerDataModel::CopyBotData(const JsonUtils::BotPojo& bot) {
    // Account members stay as they were: on a new object UserType is still "Cash".
    CopyIdentity(*this, bot);
}

void PlayerDataModel::SavePlayerFromApi(const QMap<QString, QString>& entries) {
    // The map is const, so a missing key adds no entry and yields an empty text, which replaces
    // even a default such as "0" in Score.
    UniqueDeviceIdentifier = entries[PlayerConstants::KEY_DeviceId];
    UserID = entries[PlayerConstants::KEY_UserId];
    FacebookID = entries[PlayerConstants::KEY_FacebookId];
    UserEmail = entries[PlayerConstants::KEY_Email];
    UserName = entries[PlayerConstants::KEY_Name];
    ProfilePicUrl = entries[PlayerConstants::KEY_Pic];
    Score = entries[PlayerConstants::KEY_Points];
    Level = entries[PlayerConstants::KEY_Level];
    Hammer = entries[PlayerConstants::KEY_Hammer];
    CreateDate = entries[PlayerConstants::KEY_CreateDate];
    DeviceType = entries[PlayerConstants::KEY_DeviceType];
    IsGuest = entries[PlayerConstants::KEY_IsGuest];
    PlayerId = entries[PlayerConstants::KEY_PlayerId];
    SessionKey = entries[PlayerConstants::KEY_SESSION];
    TableCoin = entries[PlayerConstants::KEY_TableCoin];
    CoinLength = entries[PlayerConstants::KEY_CoinLength];
    UserType = entries[PlayerConstants::KEY_UserType];
}
