/*
 * Scores a recorded hand of three cards as one number, so that hands can be compared with a plain
 * greater-than. The names become integers, the mode decides which cards are wild and drops them,
 * and the gaps are then filled with each possible card to find the best score.
 */
#include "BruteRanker.h"

#include <QStringList>
#include <algorithm>
#include <map>
#include <vector>

namespace {

// A card is 4 * number + suit.
using Cards = std::vector<int>;

int Score(const Cards& cards) {
    int low = cards[0] / 4, middle = cards[1] / 4, high = cards[2] / 4;
    if (low > middle) std::swap(low, middle);
    if (middle > high) std::swap(middle, high);
    if (low > middle) std::swap(low, middle);
    const bool flush = cards[0] % 4 == cards[1] % 4 && cards[1] % 4 == cards[2] % 4;
    // Ace, two and three keep 14 as their high card, so this run ranks above king-queen-jack and
    // below ace-king-queen.
    const bool run = (low + 1 == middle && middle + 1 == high) || (low == 2 && middle == 3 && high == 14);

    // Each number is at most 14 and fits a base-16 digit, so the kind always outweighs the cards.
    // A pair of queens with a four gives 1, 12, 4, 0, which is 7232.
    const auto of = [](int kind, int first, int second, int third) {
        return ((kind * 16 + first) * 16 + second) * 16 + third;
    };
    if (low == high) return of(5, high, 0, 0);
    if (run || flush) return of(run ? (flush ? 4 : 3) : 2, high, middle, low);
    // After sorting, the middle card always belongs to the pair.
    if (low == middle || middle == high) return of(1, middle, low == middle ? high : low, 0);
    return of(0, high, middle, low);
}

int BestWith(const Cards& fixed) {
    if (fixed.size() == 3) return Score(fixed);
    // Kept across calls. The key must stay sorted, or the same cards would be worked out again in
    // another order.
    static std::map<Cards, int> known;
    if (const auto found = known.find(fixed); found != known.end()) return found->second;
    int best = 0;
    for (int card = 4 * 2; card < 4 * 15; ++card) {
        if (std::ranges::count(fixed, card) > 0) continue;
        Cards more = fixed;
        more.insert(std::ranges::upper_bound(more, card), card);
        best = std::max(best, BestWith(more));
    }
    return known[fixed] = best;
}

}  // namespace

int BruteScore(const QString& cards, const QString& mode, const QString& joker) {
    Cards dealt;
    for (const QString& name : cards.split(',')) dealt.push_back(4 * name.mid(2).toInt() + name.left(1).toInt());
    // Negated, so the weakest hand scores highest.
    if (mode == "Muflis") return -Score(dealt);
    // Must come before the sort, which loses the order of dealing.
    if (mode == "Joker") dealt.pop_back();

    std::ranges::sort(dealt);
    const std::map<QString, std::vector<int>> wildNumbers{{"Hukum", {joker.toInt()}},
                                                          {"AK47", {14, 13, 4, 7}},
                                                          {"Lower Joker", {dealt.front() / 4}},
                                                          {"Upper Joker", {dealt.back() / 4}}};
    if (const auto wild = wildNumbers.find(mode); wild != wildNumbers.end()) {
        // Every card of a wild number goes: Lower Joker with 5, 5, 9 keeps only the nine and
        // becomes a trail of nines.
        std::erase_if(dealt, [&](int card) { return std::ranges::count(wild->second, card / 4) > 0; });
    }
    return BestWith(dealt);
}
