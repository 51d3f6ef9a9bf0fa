/*
 * Mutates number texts from a few seeds and checks that an accepted one survives printing and
 * parsing, and that it obeys the laws of arithmetic together with the number accepted before it.
 * The laws compare results with each other, so no expected values are needed.
 */
#include <gtest/gtest.h>

#include "platform/decimal/Decimal.h"
#include "support/fuzz/Mutator.h"

namespace {

const QByteArray kSeeds[] = {"0",
                             "-1,234.50",
                             " 50000 ",
                             "1.5e10",
                             "7E-28",
                             "0.0000000000000000000000000001",
                             "79228162514264337593543950335",
                             "-7.9228162514264337593543950335",
                             "1234567890123456789.25"};

// Any of these may be out of range, and must then say so.
void Exercise(const Decimal& a, const Decimal& b) {
    const std::function<void()> checks[] = {
        [&] { EXPECT_EQ(a + b, b + a); },
        [&] { EXPECT_EQ(a * b, b * a); },
        [&] { EXPECT_EQ(a - b, -(b - a)); },
        [&] { EXPECT_EQ(a - b < 0, a < b); },
        [&] { EXPECT_EQ((a / b).Abs(), a.Abs() / b.Abs()); },
        [&] { EXPECT_LT((a % b).Abs(), b.Abs()); },
        [&] { EXPECT_TRUE(a.Floor() <= a.Round() && a.Round() <= a.Ceiling()); },
        [&] { EXPECT_EQ(Decimal(a.ToInt64()), a.Truncate()); },
        [&] { EXPECT_EQ(Decimal::Parse(a.ToGroupedString()), a.Round(0, Decimal::Midpoint::AwayFromZero)); },
    };
    // Each law is tried on its own, so an overflow or a division by zero ends that one and the
    // others still run.
    for (const auto& check : checks) {
        try {
            check();
        } catch (const DecimalError&) {
        }
    }
}

TEST(Fuzz, Decimal) {
    Mutator mutator;
    Decimal previous = 3;
    for (int round = 0; round < Mutator::Rounds(5000) && !HasFailure(); ++round) {
        const QString text = QString::fromUtf8(mutator.Mutate(mutator.Pick(kSeeds)));
        const auto number = Decimal::TryParse(text, Decimal::Exponent::Allowed);
        if (!number) continue;

        SCOPED_TRACE(testing::Message() << *number << " and " << previous);
        EXPECT_EQ(Decimal::Parse(number->ToString()).ToString(), number->ToString());
        // The exchange hands over the earlier number and keeps the new one for the next round; the
        // first accepted number is paired with 3.
        Exercise(*number, std::exchange(previous, *number));
    }
}

}  // namespace
