/*
 * Pins down parsing, arithmetic, range, order and rounding of the decimal type with worked cases.
 * Most compare printed text and not values, which checks the scale too: 1.50 and 1.5 are equal but
 * print differently.
 */
#include "platform/decimal/Decimal.h"

#include <gtest/gtest.h>

namespace {

// This is 2^96 - 1; the parsing test shows that one more is turned down.
constexpr auto kLargest = "79228162514264337593543950335";

Decimal D(const char* text) {
    return Decimal::Parse(text);
}

void ExpectTexts(std::initializer_list<std::pair<Decimal, std::string>> cases) {
    for (const auto& [value, text] : cases) EXPECT_EQ(value.ToString().toStdString(), text);
}

TEST(Decimal, ParsesAndPrintsWithItsScale) {
    // The long fraction has 29 places and is rounded to 28, so its end turns from 6789 into 679.
    // Minus zero loses its sign but keeps its scale.
    ExpectTexts({{D("1.50"), "1.50"},
                 {D(" -.05 "), "-0.05"},
                 {D("+1,234,567"), "1234567"},
                 {D("-0.0"), "0.0"},
                 {D(kLargest), kLargest},
                 {D("0.12345678901234567890123456789"), "0.1234567890123456789012345679"},
                 {INT64_MIN, "-9223372036854775808"}});
    for (const char* text :
         {"", "-", ".", "1.2.3", "1 2", "1e3", "NaN", ",1", "1.0,0", "१२", "79228162514264337593543950336"}) {
        EXPECT_FALSE(Decimal::TryParse(text)) << text;
    }
}

TEST(Decimal, ArithmeticIsExact) {
    // A sum keeps the larger scale, while a product adds both: 1.10 * -2.0 has three places. The
    // remainder takes the sign of the dividend. The largest number less 0.4 needs more digits than
    // there are, so it rounds back to the largest.
    ExpectTexts({{D("0.1") + D("0.20"), "0.30"},
                 {D("5") - D("7"), "-2"},
                 {D("-1.5") + D("1.5"), "0.0"},
                 {D("18446744073709551615") + 1, "18446744073709551616"},
                 {D("1.10") * D("-2.0"), "-2.200"},
                 {D("100") / 2, "50"},
                 {D("25") / 2, "12.5"},
                 {D("1.00") / 2, "0.50"},
                 {D("10") / D("0.01"), "1000"},
                 {D("2") / 3, "0.6666666666666666666666666667"},
                 {D("-100") / 3, "-33.333333333333333333333333333"},
                 {D("-7.5") % 2, "-1.5"},
                 {D(kLargest) - D("0.4"), kLargest}});
}

TEST(Decimal, OverflowAndDivisionByZeroThrow) {
    EXPECT_THROW(D(kLargest) + 1, DecimalError);
    EXPECT_THROW(D(kLargest) * -2, DecimalError);
    // Dividing by 0.5 doubles the value, so a division can overflow too.
    EXPECT_THROW(D(kLargest) / D("0.5"), DecimalError);
    EXPECT_THROW(D("1") / D("0.0"), DecimalError);
    EXPECT_THROW(D(kLargest).ToInt64(), DecimalError);
}

TEST(Decimal, ComparesByValue) {
    const std::vector<Decimal> rising{-D(kLargest), -2, D("-1.5"), -1, 0, D("0.01"), 1, D("18446744073709551616")};
    // The list rises, so two values must compare just as their indexes do, in both directions and
    // with themselves.
    for (std::size_t i = 0; i < rising.size(); ++i) {
        for (std::size_t j = 0; j < rising.size(); ++j) EXPECT_TRUE((rising[i] <=> rising[j]) == (i <=> j)) << i << j;
    }
    EXPECT_EQ(D("1.50"), D("1.5"));
}

TEST(Decimal, RoundsAndGroups) {
    // Ties go to the even neighbour unless told otherwise: 2.5 gives 2 and 3.5 gives 4.
    ExpectTexts({{D("2.5").Round(), "2"},
                 {D("3.5").Round(), "4"},
                 {D("-2.5").Round(0, Decimal::Midpoint::AwayFromZero), "-3"},
                 {D("-2.99").Truncate(1), "-2.9"},
                 {D("-2.1").Floor(), "-3"},
                 {D("2.1").Ceiling(), "3"},
                 {D("20.500").Normalized(), "20.5"},
                 {D("-9.9").ToInt64(), "-9"}});
    // Grouping rounds ties away from zero; ties to even would give 1,234,566 here.
    EXPECT_EQ(D("1234566.5").ToGroupedString(), "1,234,567");
    EXPECT_EQ(D("-123456").ToGroupedString(2), "-123,456.00");
    EXPECT_EQ(D("-0.4").ToGroupedString(), "0");
}

}  // namespace
