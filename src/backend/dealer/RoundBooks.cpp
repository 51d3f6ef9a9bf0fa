// A hand in the books.

#include "backend/dealer/Profiles.h"
#include "backend/dealer/Round.h"
#include "game/protocol/PhotonEventCodes.h"

namespace backend {
namespace {

// Yields an empty string for no cards, since joining an empty list adds no comma.
QString NamesOf(const std::vector<Card>& cards) {
    QStringList names;
    for (const Card& card : cards) names.append(card.Name());
    return names.join(u',');
}

QString StatusOf(const Hand::Player& player) {
    if (player.packed) return PhotonUserData::kPack;
    return player.won > 0 ? "Won" : "Lost";
}

}  // namespace

// By the time Apply gets here hand_ has already taken the stake, so a refusal is thrown rather
// than returned: Stake and PlayBot then stop before they send the move to anyone.
void Round::Hold(int position, const Funds& funds) {
    if (!escrow_.Hold(accounts_.at(position).id, funds)) throw StoreError("a player cannot cover a stake");
}

void Round::Abandon() {
    timer_.Cancel();
    // From here on IsTurnOf fails and Resync sends nothing.
    stage_ = Stage::Over;
    hand_.ForceShowdown();
    Settle();
}

void Round::Settle() {
    // The flag is set before the store is touched, so a second call returns here even if the first
    // one threw.
    if (std::exchange(settled_, true)) return;
    const int hukum = hand_.GetVariation().hukumNumber;
    HandRecord record{.roomName = table_.room.Address().name,
                      .roomType = table_.kind.RoomType(),
                      .gameType = NameOf(Type()),
                      .jokerCard = hukum == 0 ? QString() : QString::number(hukum),
                      .pot = hand_.PotTotal()};
    std::map<int, QString> historyIds;  // by position
    // All ids are made before any line, because comparedWith may name a player who comes later in
    // the list. The right side is evaluated before the map grows, so the first player gets ordinal
    // 0 and the second 1.
    for (const Hand::Player& player : hand_.Players()) {
        historyIds[player.position] = HistoryId(accounts_.at(player.position).id, std::ssize(historyIds));
    }
    for (const Hand::Player& player : hand_.Players()) {
        // Taken from accounts_ and not from the seats, so that players who left during the hand
        // still get their line.
        const Account& account = accounts_.at(player.position);
        QStringList seen;
        for (const int position : player.comparedWith) seen.append(historyIds.at(position));
        record.lines.push_back({account.id, account.name, account.picture, NamesOf(player.cards),
                                NamesOf(player.finalCards), StatusOf(player), seen.join(u','), player.bet, player.won,
                                player.hammersSpent});
    }
    table_.store.SettleHand(record, escrow_);
    // Seats removed earlier are not in this list; Forfeit has added their totals already.
    for (Seat* seat : table_.seats.Where(&Seat::dealtIn)) AddToTotals(*seat);
}

void Round::AddToTotals(Seat& seat) const {
    if (seat.IsBot()) return;
    const Hand::Player& player = hand_.At(seat.position);
    ++seat.totals.GamePlayed;
    seat.totals.TotalBet += player.bet;
    seat.totals.TotalWin += player.won;
    table_.Send(seat, PhotonEventCodes::ACTOR_PLAYERED_HISTORY, seat.totals);
}

}  // namespace backend
