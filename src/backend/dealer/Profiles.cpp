/*
 * Builds the profiles that clients see, by laying figures from the books over what a client sent.
 * A person's profile is stored on their actor in the room, while one shared profile for bots is
 * stored on the room itself. The bank is the part of the balance a player has set aside; it starts
 * as the client's claim and is held within the balance.
 */
#include "backend/dealer/Profiles.h"

#include "game/protocol/TableProperties.h"

namespace backend {
namespace {

constexpr int kBotBoots = 400;

PlayerDataModel ProfileIn(const RoomProperties& properties) {
    const QString text = properties.value(TableProperties::kProfile).Text();
    // A missing or unreadable profile counts as an empty one, so bad input from a client does not
    // throw here.
    return text.isEmpty() ? PlayerDataModel() : Json::TryRead<PlayerDataModel>(text).value_or(PlayerDataModel());
}

}  // namespace

Account BotAccount() {
    return {.id = kHouse, .name = "Bot", .picture = kBotPicture};
}

QString HistoryId(AccountId account, int line) {
    return QString::number(account == kHouse ? -1 - line : account);
}

Decimal BotChips(const TableLimits& limits) {
    // With a boot of 50 a bot shows 20,000 chips.
    return limits.boot * kBotBoots;
}

QString ShowBanner(const Account& asker) {
    return asker.name + " ask for show";
}

Decimal ClaimedBank(const RoomProperties& properties, const Decimal& balance) {
    const Decimal claimed = Decimal::TryParse(ProfileIn(properties).Difference).value_or(0);
    // With a balance of 500, a claim of 800 becomes 500 and a claim of -20 becomes 0. The balance
    // must not be below 0, since clamp needs its bounds in order.
    return std::clamp(claimed, Decimal(), balance).Truncate();
}

QString TrueProfile(const RoomProperties& sent, const Account& account, const Funds& funds, const Decimal& bank) {
    PlayerDataModel profile = ProfileIn(sent);
    profile.UserID = account.UserId();
    profile.UserName = account.name;
    profile.UserType = account.UserType();
    profile.ProfilePicUrl = PictureUrl(account.picture);
    profile.Score = funds.chips.Normalized().ToString();
    profile.Hammer = QString::number(funds.hammers);
    profile.Difference = bank.ToString();
    profile.SessionKey = profile.FacebookAccessToken = profile.DeviceToken = profile.UniqueDeviceIdentifier = QString();
    return Json::Write(profile);
}

void PublishProfile(TableContext& table, Seat& seat) {
    const Funds funds = table.store.ledger.Available(seat.account.id);
    seat.account = table.store.accounts.Find(seat.account.id).value();
    seat.bank = std::min(seat.bank, funds.chips.Truncate());
    // Starts from the profile now in the room, so fields that the books do not know survive. The
    // actor must still be in the room, and the seat must not be a bot's.
    const RoomProperties& sent = table.room.FindActor(seat.actor)->properties;
    table.room.SetActorProperties(seat.actor,
                                  {{TableProperties::kProfile, TrueProfile(sent, seat.account, funds, seat.bank)}});
}

void PublishBotProfile(TableContext& table) {
    const QString profile = TrueProfile({}, BotAccount(), {BotChips(table.kind.limits)}, 0);
    table.room.SetProperties({{TableProperties::kBotProperties, profile}});
}

// Score counts the bank in: 900 chips and 100 in the bank give a Score of 1000 and a Difference of
// 100.
UserData SnapshotEntry(const TableContext& table, const Seat& seat, const PhotonUserData& record) {
    const Funds funds = table.FundsOf(seat);
    return {.ActorDetail = {record.ActorNr, record.UserId, record.DbUserId, record.PlayerState, record.PlayerType,
                            record.IsBot, record.Position, record.IsCardSeen, record.IsBackground},
            .ActorNr = seat.actor,
            .Position = seat.position,
            .Score = funds.chips + seat.bank,
            .Difference = seat.bank,
            .Hammer = QString::number(funds.hammers),
            .UserName = seat.account.name,
            .ProfilePicUrl = PictureUrl(seat.account.picture)};
}

}  // namespace backend
