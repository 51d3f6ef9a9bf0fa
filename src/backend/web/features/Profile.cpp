/*
 * Answers what a client asks about its own player: profile, score and the bundle of data in
 * GetUserData. ProfileOf and ScoreOf turn an account and its funds into the rows that clients
 * read. Where the session is compared, a session that is no longer current gets ReplacedLogin in
 * place of a score. Amounts travel as text, while flags are text in some rows and booleans in
 * others.
 */
#include "backend/web/features/Features.h"

namespace backend {
namespace {

// A player whose balance has more digits chooses how much of it to take to a table.
constexpr auto kTableCoinDigits = "7";
constexpr int kMaxPushTokenLength = 512;

// Compares the session key sent as a parameter with the one on record for the player. GetUserData
// and CheckScore choose their answer by it, the other handlers here do not ask.
bool HasCurrentSession(const Request& request) {
    return request.store.accounts.IsSession(request.player, request.Param(PlayerConstants::KEY_SESSION));
}

// Tells nothing of any account, yet has every member that a client goes on to read.
JsonUtils::GetScorePojo ReplacedLogin() {
    // IsSessionKey "0" marks the lost session, where ScoreOf sends "1". IsActive stays "true" in
    // both.
    return {.Points = "0",
            .Hammer = "0",
            .IsActive = "true",
            .IsSessionKey = "0",
            .SessionError = "You have been logged out, because this account has logged in somewhere else.",
            .TableCoin = kTableCoinDigits,
            .CoinLength = kMaxCoinDigits};
}

}  // namespace

// Shows the whole balance, whereas ScoreOf shows what is available. During a hand the two can
// therefore differ by the player's stakes.
JsonUtils::UserPojo ProfileOf(const Request& request, const Account& account) {
    const Funds balance = request.store.ledger.Balance(account.id);
    return {.UserId = account.UserId(),
            .Name = account.name,
            .Points = balance.chips.ToString(),
            .Pic = PictureUrl(account.picture, request.Origin()),
            .Hammer = QString::number(balance.hammers),
            .IsGuest = account.IsGuest() ? "true" : "false",
            .FacebookId = account.socialId,
            .Email = account.email,
            .DeviceType = account.deviceType,
            .CreateDate = DateText(account.createdAt),
            .DeviceToken = account.pushToken,
            .RefferCode = account.referralCode,
            .RefferalUrl = "Play Teen Patti with me! My referral code is " + account.referralCode,
            .PlayerId = account.PlayerId(),
            .Level = 1,
            .Difference = "0",
            .TableCoin = kTableCoinDigits,
            .CoinLength = kMaxCoinDigits,
            .UserType = account.UserType(),
            .IsActive = true,
            .UserName = account.userName};
}

// Takes the store and not the request, since nothing in the row depends on the caller's address or
// session.
JsonUtils::GetScorePojo ScoreOf(Store& store, const Account& account) {
    // Without the stakes of a running hand: a seat is refilled from this after a purchase.
    const Funds balance = store.ledger.Available(account.id);
    return {.Points = balance.chips.ToString(),
            .Hammer = QString::number(balance.hammers),
            .UserId = account.UserId(),
            .Name = account.name,
            .PlayerId = account.PlayerId(),
            .IsActive = "true",
            .IsSessionKey = "1",
            .TableCoin = kTableCoinDigits,
            .CoinLength = kMaxCoinDigits};
}

// Fills the same members in both branches, so the client can read the answer without knowing which
// one ran. Avatars and play time do not depend on the session.
void GetUserData(const Request& request) {
    JsonUtils::CommonUserData data{.AvatarImage = Avatars(request), .PlayTime = {{.GameTime = 1}}};
    if (HasCurrentSession(request)) {
        const Account account = request.Player();
        // Before any gift is paid: the client counts the gift up from this score.
        data.Score = {ScoreOf(request.store, account)};
        data.invitedate = {ReferralTermsOf(account)};
        AddBonusAndGift(request, data);
    } else {
        data.Score = {ReplacedLogin()};
        // An empty account gives terms without a referral code, but with the real reward amounts,
        // because those are constants.
        data.invitedate = {ReferralTermsOf({})};
        data.bonustime = {NoBonusYet(request.store.now())};
    }
    request.AnswerObject(data);
}

void GetProfile(const Request& request) {
    request.AnswerRow(ProfileOf(request, request.Player()));
}

void GetScore(const Request& request) {
    request.AnswerRow(ScoreOf(request.store, request.Player()));
}

void CheckScore(const Request& request) {
    // The account is looked up for the score only when the session is current; otherwise the fixed
    // row goes out.
    request.AnswerRow(HasCurrentSession(request) ? ScoreOf(request.store, request.Player()) : ReplacedLogin());
}

void UpdatePushToken(const Request& request) {
    Account account = request.Player();
    // A longer token is cut to its first 512 characters, a shorter one is kept whole. The answer
    // repeats the token as stored, so a client can see the cut.
    account.pushToken = request.Param(PlayerConstants::KEY_DeviceToken).left(kMaxPushTokenLength);
    request.store.accounts.Update(account);
    request.AnswerRow(JsonUtils::UpdateDeviceToken{.UserId = account.UserId(), .DeviceToken = account.pushToken});
}

}  // namespace backend
