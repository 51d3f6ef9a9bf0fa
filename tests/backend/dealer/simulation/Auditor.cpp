#include "Auditor.h"

#include <gtest/gtest.h>

#include "BruteRanker.h"

namespace {

using backend::Database;
using backend::HandLine;
using backend::HandRecord;

bool IsLive(const HandLine& line) {
    return line.status != "Pack";
}

int ScoreOf(const HandLine& line, const HandRecord& hand) {
    return BruteScore(line.cards, hand.gameType, hand.jokerCard);
}

QString NamesOf(const std::vector<Card>& cards) {
    QStringList names;
    for (const Card& card : cards) names.append(card.Name());
    return names.join(',');
}

}  // namespace

std::int64_t Auditor::NewestHand() {
    return store_.database.SelectOne("SELECT max(id) FROM hands", {}, &Database::Row::Integer).value();
}

HandRecord Auditor::Read(std::int64_t id) {
    const auto player =
        store_.database.SelectOne("SELECT account FROM hand_lines WHERE hand = ?", {id}, &Database::Row::Integer);
    return store_.hands.Find(id, player.value()).value();
}

void Auditor::CheckNewHands() {
    while (HasNewHand()) {
        const HandRecord hand = Read(++checked_);
        int best = std::numeric_limits<int>::min();
        int bestPaid = best;
        for (const HandLine& line : hand.lines) {
            const int score = ScoreOf(line, hand);
            EXPECT_EQ(BruteScore(line.finalCards), std::abs(score)) << "hand " << hand.id;
            EXPECT_TRUE(IsLive(line) || line.won == 0) << "hand " << hand.id;
            if (IsLive(line)) best = std::max(best, score);
            if (line.won > 0) bestPaid = std::max(bestPaid, score);
        }
        EXPECT_EQ(bestPaid, best) << "hand " << hand.id;
    }

    backend::Funds total;
    store_.database.ForEach("SELECT account, chips, hammers FROM balances", {}, [&](Database::Row row) {
        const backend::AccountId account = row.Integer();
        const backend::Funds funds{row.Amount(), row.Integer()};
        EXPECT_TRUE(account == backend::kHouse || !funds.IsOverdrawn()) << "account " << account;
        total = total + funds;
    });
    EXPECT_TRUE(total == backend::Funds{}) << "after hand " << checked_;
}

void Auditor::CheckPots(TablePlayer& witness) {
    const auto id = store_.database.SelectOne("SELECT id FROM hands WHERE room_name = ? ORDER BY id DESC LIMIT 1",
                                              {witness.rules.RoomName}, &Database::Row::Integer);
    if (std::exchange(witnessed_, id.value()) == *id) return;
    const HandRecord hand = Read(*id);

    // The most that each hand still in play can win from each seat. The stakes come from the books, a leaver's whole:
    // a leaver forfeits even a stake that nobody matched. Who was all in the witness knows, also of those who have left
    // since, unless it did not follow the whole hand: it came after the deal, or a snapshot lacked a seat.
    std::map<int, TablePlayer::Seat> known = witness.departed;
    for (const auto& [position, seat] : witness.seats) {
        if (!seat.cards.empty()) known[position] = seat;
    }
    std::map<int, Decimal> reach;
    std::map<int, int> scores;
    for (const HandLine& line : hand.lines) {
        if (!IsLive(line)) continue;
        const auto seat =
            std::ranges::find(known, line.cards, [](const auto& each) { return NamesOf(each.second.cards); });
        if (seat == known.end()) return;
        // A stake that the dealer refused leaves the witness short of chips that the seat still had.
        const bool allIn = seat->second.chips == 0 && seat->second.staked.value_or(line.bet) == line.bet;
        reach[seat->first] = allIn ? line.bet : hand.pot;
        scores[seat->first] = ScoreOf(line, hand);
    }
    if (reach.empty()) return;

    std::set<Decimal> levels;
    for (const auto& [position, most] : reach) levels.insert(most);
    Decimal paidOut;
    int number = 0;
    for (const Decimal& level : levels) {
        Decimal upToLevel;
        for (const HandLine& line : hand.lines)
            upToLevel += level == *levels.rbegin() ? line.bet : std::min(line.bet, level);
        int best = std::numeric_limits<int>::min();
        for (const auto& [position, score] : scores) {
            if (reach[position] >= level) best = std::max(best, score);
        }
        for (const CardWinner& winner : witness.winners) {
            if (winner.PotNumber != number) continue;
            EXPECT_TRUE(reach[winner.Position] >= level && scores[winner.Position] == best)
                << "hand " << hand.id << ", pot " << number;
            paidOut += winner.PlayerWonChips;
            sidePots += number > 0;
        }
        EXPECT_EQ(paidOut, upToLevel) << "hand " << hand.id << ", pot " << number;
        ++number;
    }
}
