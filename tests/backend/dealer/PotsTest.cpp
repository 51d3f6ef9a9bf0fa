#include "backend/dealer/hand/Pots.h"

#include <gtest/gtest.h>

namespace backend {
namespace {

// One word for each position: the chips, then "!" for all in or "x" for packed.
std::vector<Contribution> Contributions(const QString& text) {
    using enum Contribution::Standing;
    std::vector<Contribution> contributions;
    for (QString word : text.split(' ')) {
        const auto standing = word.endsWith('!') ? AllIn : word.endsWith('x') ? Packed : Playing;
        contributions.push_back(
            {static_cast<int>(contributions.size()), Decimal::Parse(word.remove('!').remove('x')), standing});
    }
    return contributions;
}

// The returned chips, then each pot with its contenders.
std::string Describe(std::vector<Contribution> contributions) {
    QStringList parts;
    for (Contribution& each : contributions) {
        const Decimal unmatched = UnmatchedChips(contributions, each.position);
        if (unmatched > 0)
            parts.append(QString("%1 back to %2").arg(unmatched.Normalized().ToString()).arg(each.position));
        each.chips -= unmatched;
    }
    for (const Pot& pot : BuildPots(contributions)) {
        QString part = pot.chips.Normalized().ToString() + " for ";
        for (const int position : pot.contenders) part += QString::number(position);
        parts.append(part);
    }
    return parts.join(", ").toStdString();
}

TEST(SidePots, CasesWorkedByHand) {
    const std::vector<std::pair<QString, std::string>> cases{
        // A blind player pays less for the same pot.
        {"300 700 100x", "1100 for 01"},
        {"150! 500 500", "450 for 012, 700 for 12"},
        {"150! 500", "350 back to 1, 300 for 01"},
        // What a packed player matched stays in.
        {"150! 500 300x", "200 back to 1, 450 for 01, 300 for 1"},
        {"100! 250! 400 400 50x", "450 for 0123, 450 for 123, 300 for 23"},
        {"200! 200! 900 500", "800 for 0123, 1000 for 23"},
        // An all in that a blind player has answered at half price.
        {"1000! 500", "1500 for 01"},
        {"1000! 300!", "700 back to 0, 600 for 01"},
        // A leaver's chips above every all in go to the last pot.
        {"100! 200! 900x", "300 for 01, 900 for 1"},
        {"150.5! 301 225.75! 301", "602 for 0123, 225.75 for 123, 150.5 for 13"},
        {"100.25! 100.125! 100.5", "0.25 back to 2, 300.375 for 012, 0.25 for 02"},
    };
    for (const auto& [stakes, expected] : cases) EXPECT_EQ(Describe(Contributions(stakes)), expected);
}

TEST(SidePots, SharesAddUpToThePot) {
    const auto d = Decimal::Parse;
    EXPECT_EQ(ShareOut(301, 2), (std::vector{d("150.5"), d("150.5")}));
    EXPECT_EQ(ShareOut(100, 3), (std::vector{d("33.34"), d("33.33"), d("33.33")}));
    EXPECT_EQ(ShareOut(d("300.375"), 2), (std::vector{d("150.195"), d("150.18")}));
}

}  // namespace
}  // namespace backend
