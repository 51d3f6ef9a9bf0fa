/*
 * Lists a player's buddies, invites them to the player's table and removes them. Both actions
 * first turn the id in the request into a buddy of this player, and every refusal goes back as an
 * unsuccessful answer with its reason. The list and the invitation share one test of whether a
 * buddy can be invited, so the button a client shows agrees with what an invitation would meet at
 * that moment, apart from the limit on repeated invitations.
 */
#include "backend/web/features/Features.h"

namespace backend {
namespace {

// Why the player cannot invite this buddy now.
std::optional<QString> Obstacle(const Presence& presence, const QString& userId, const Account& buddy) {
    const auto seat = presence.SeatOf(userId);
    const auto buddySeat = presence.SeatOf(buddy.UserId());
    // Must come before the comparison of rooms, which reads the player's seat. InviteBuddy also
    // relies on it: no obstacle means that the player has a seat.
    if (!seat) return "Sit down at a table before you invite a buddy.";
    if (!presence.IsOnline(buddy.UserId())) return buddy.name + " is not online.";
    if (buddySeat && buddySeat->room == seat->room) return buddy.name + " is at this table already.";
    return std::nullopt;
}

// Empty for an id that does not parse, for a player who is not a buddy and for an account that is
// not found; callers answer all three alike, which tells a client nothing about strangers'
// accounts.
std::optional<Account> NamedBuddy(const Request& request) {
    const auto id = ParseAccountId(request.Param("BuddyId"));
    return id && request.store.buddies.AreBuddies(request.player, *id) ? request.store.accounts.Find(*id)
                                                                       : std::nullopt;
}

void AnswerOutcome(const Request& request, bool success, const QString& message) {
    request.AnswerObject(JsonUtils::BuddyPlayingTableInfo{
        .BuddyId = request.Param("BuddyId"), .Message = message, .IsSuccess = success});
}

PushMessage Invitation(const Request& request, const RoomAddress& room, const Account& buddy) {
    const Account inviter = request.Player();
    JsonUtils::BuddyPlayingTableInfo info = WayTo(request, room);
    info.BuddyId = buddy.UserId();
    info.Message = QString("%1 invites you to a table with a boot of %2.").arg(inviter.name, info.BootAmt);
    info.BuddyPicURL = PictureUrl(inviter.picture);
    // The balance is that of the buddy who receives the message, whereas the name and picture are
    // the inviter's.
    info.UserCoin = request.store.ledger.Balance(buddy.id).chips;
    return {"Teen Patti", info.Message, JsonValue::Object({{"invitebuddy", Json::ToValue(info)}}).Serialize()};
}

}  // namespace

void ListBuddies(const Request& request) {
    // The list doubles as a leader board: the richest come first.
    std::multimap<Decimal, AccountId, std::greater<>> ranking;
    // A multimap keeps buddies with equal balances: with 500, 900 and 500 chips, the 900 comes
    // first and both of the others follow.
    for (const AccountId id : request.store.buddies.Of(request.player))
        ranking.emplace(request.store.ledger.Balance(id).chips, id);

    const Presence& presence = request.web.presence;
    JsonUtils::PlayerFriendsResponse list;
    for (const auto& [chips, id] : ranking) {
        // Expects every buddy to have an account; value() throws otherwise, and no list is sent.
        const Account buddy = request.store.accounts.Find(id).value();
        list.playerFreinds.push_back({.PlayerFreindsId = buddy.UserId(),
                                      .PlayerFreindsName = buddy.name,
                                      .PlayerFreindsPhotoUrl = PictureUrl(buddy.picture, request.Origin()),
                                      .PlayerFreindsCoins = chips.ToGroupedString(),
                                      .CanRequest = !Obstacle(presence, request.call.userId, buddy),
                                      .CanRemove = true,
                                      .IsBuddyPlaying = presence.SeatOf(buddy.UserId()).has_value(),
                                      .IsOnline = presence.IsOnline(buddy.UserId())});
    }
    request.AnswerObject(list);
}

void InviteBuddy(const Request& request) {
    Presence& presence = request.web.presence;
    const auto buddy = NamedBuddy(request);
    if (!buddy) return AnswerOutcome(request, false, "This player is not your buddy.");
    if (const auto obstacle = Obstacle(presence, request.call.userId, *buddy))
        return AnswerOutcome(request, false, *obstacle);

    // The order matters: A inviting B and B inviting A are counted apart. With the limit of 3 in
    // WebContext, a fourth invitation is refused until the throttle's timer clears the counts.
    const QString pair = request.call.userId + ' ' + buddy->UserId();
    if (request.web.invitationsByPair.IsExhausted(pair)) return AnswerOutcome(request, false, kTooManyAttempts);
    // Counted only after the checks above, so an attempt that meets an obstacle uses up nothing.
    request.web.invitationsByPair.Count(pair);

    // The room comes from the player's own seat and not from the request, so a client cannot
    // invite to a table it is not at.
    const RoomAddress room = presence.SeatOf(request.call.userId).value().room;
    presence.Invite(buddy->UserId(), room);
    presence.Push(buddy->UserId(), Invitation(request, room, *buddy));
    AnswerOutcome(request, true, "Invitation sent.");
}

void RemoveBuddy(const Request& request) {
    const auto buddy = NamedBuddy(request);
    // Without a buddy, Remove is not called; otherwise its result decides the answer.
    const bool removed = buddy && request.store.buddies.Remove(request.player, buddy->id);
    AnswerOutcome(request, removed, removed ? "Buddy removed." : "This player is not your buddy.");
}

}  // namespace backend
