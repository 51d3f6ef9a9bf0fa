/*
 * Does decimal arithmetic by lifting numbers into 512-bit integers and squeezing the results back
 * into 96 bits. Apart from a shortcut for small sums, operators bring their operands to Wide,
 * compute there without loss, and let Narrow pick the largest scale that still fits; division
 * differs in that it rounds while it looks for that scale. Zero never carries a minus sign, and
 * Compare relies on this when it looks at signs first. Text parsing ends in the same narrowing,
 * but TryParse reports a number that does not fit as none instead of throwing.
 */
#include "platform/decimal/Decimal.h"

#include <algorithm>
#include <array>
#include <boost/multiprecision/cpp_int.hpp>
#include <limits>
#include <ostream>

namespace {

// Wide enough for a 96-bit dividend scaled by 10^56.
using Integer = boost::multiprecision::int512_t;

constexpr int kBits = 96;
constexpr int kLowBits = 64;
constexpr int kMaxTextDigits = 100;
constexpr int kGroupDigits = 3;

// Holds 10^0 to 10^100, built on first use; at() throws for an exponent outside that, so callers
// must bound their scales.
const Integer& PowerOfTen(int exponent) {
    static const auto powers = [] {
        std::array<Integer, kMaxTextDigits + 1> table{1};
        for (std::size_t i = 1; i < table.size(); ++i) table[i] = table[i - 1] * 10;
        return table;
    }();
    return powers.at(exponent);
}

bool Fits(const Integer& value) {
    // msb counts from zero and rejects zero itself: 2^96 - 1 has its top bit at 95 and fits, 2^96
    // does not.
    return value.is_zero() || boost::multiprecision::msb(Integer(abs(value))) < kBits;
}

// Divides magnitudes and puts the sign back last, so both signs round alike. Twice the remainder
// against the divisor tells the half: 25 / 10 leaves 2 with a tie and stays 2 under ToEven, 35 /
// 10 goes from 3 to 4, and AwayFromZero makes 25 / 10 a 3.
Integer DivideRounded(const Integer& dividend, const Integer& divisor, Decimal::Midpoint midpoint) {
    Integer quotient;
    Integer remainder;
    divide_qr(Integer(abs(dividend)), Integer(abs(divisor)), quotient, remainder);
    const int side = Integer(remainder * 2).compare(abs(divisor));
    const bool tieGoesUp = midpoint == Decimal::Midpoint::AwayFromZero || bit_test(quotient, 0);
    if (side > 0 || (side == 0 && tieGoesUp)) ++quotient;
    return dividend.sign() * divisor.sign() < 0 ? Integer(-quotient) : quotient;
}

}  // namespace

// An exact intermediate result: value / 10^scale.
struct Decimal::Wide {
    Integer value;
    int scale = 0;

    // Can only scale up: 1.5 asked for at scale 3 becomes 1500, while 1.234 asked for at scale 1
    // stays 1234 at scale 3.
    static Wide Of(const Decimal& number, int scale = 0) {
        Integer value = (Integer(number.high_) << kLowBits) + number.low_;
        if (scale > number.scale_) value *= PowerOfTen(scale - number.scale_);
        return {number.negative_ ? Integer(-value) : value, std::max<int>(scale, number.scale_)};
    }

    std::optional<Decimal> TryNarrow() const {
        // Each try rounds the exact value again, not the last try, so no digit is rounded twice.
        for (int kept = std::min(scale, kMaxScale); kept >= 0; --kept) {
            const Integer digits =
                kept == scale ? value : DivideRounded(value, PowerOfTen(scale - kept), Midpoint::ToEven);
            if (!Fits(digits)) continue;
            const Integer magnitude = abs(digits);
            Decimal number;
            number.low_ = static_cast<std::uint64_t>(magnitude & std::numeric_limits<std::uint64_t>::max());
            number.high_ = static_cast<std::uint32_t>(magnitude >> kLowBits);
            number.scale_ = static_cast<std::uint8_t>(kept);
            // Taken after rounding, so that a small negative that rounds to zero loses its minus.
            number.negative_ = digits.sign() < 0;
            return number;
        }
        return std::nullopt;
    }

    Decimal Narrow() const {
        if (const auto number = TryNarrow()) return *number;
        throw DecimalError("The value is too large for a decimal");
    }

    Wide& DropZeros(int leastScale) {
        for (; scale > leastScale && value % 10 == 0; --scale) value /= 10;
        return *this;
    }
};

std::optional<Decimal> Decimal::TryParse(const QString& text, Exponent exponent) {
    QStringView rest = QStringView(text).trimmed();
    const bool negative = rest.startsWith(u'-');
    if (negative || rest.startsWith(u'+')) rest = rest.sliced(1);

    int shift = 0;
    if (const auto mark = rest.indexOf(u'e', 0, Qt::CaseInsensitive); mark >= 0) {
        bool readable = false;
        // The range of a short keeps the later subtraction from the scale far from overflow.
        shift = rest.sliced(mark + 1).toShort(&readable);
        if (!readable || exponent == Exponent::Refused) return std::nullopt;
        rest = rest.first(mark);
    }

    Wide wide;
    int digits = 0;
    bool afterPoint = false;
    // Commas are skipped between the first digit and the point without regard to grouping, so
    // "1,2,34" reads as 1234.
    for (const QChar character : rest) {
        if (character >= u'0' && character <= u'9') {
            // Leading zeros count too. The limit keeps the value under 10^100, well within 512
            // bits.
            if (++digits > kMaxTextDigits) return std::nullopt;
            wide.value = wide.value * 10 + character.digitValue();
            if (afterPoint) ++wide.scale;
        } else if (character == u'.' && !afterPoint) {
            afterPoint = true;
        } else if (character != u',' || afterPoint || digits == 0) {
            return std::nullopt;
        }
    }
    wide.scale -= shift;
    if (digits == 0 || wide.scale > kMaxTextDigits || wide.scale < -kMaxScale) return std::nullopt;
    // "15e2" arrives with scale -2 and becomes 1500 at scale 0.
    if (wide.scale < 0) wide = {wide.value * PowerOfTen(-wide.scale), 0};
    if (negative) wide.value = -wide.value;
    return wide.TryNarrow();
}

Decimal Decimal::Parse(const QString& text) {
    if (const auto number = TryParse(text)) return *number;
    throw DecimalError("The text is not a decimal number");
}

QString Decimal::ToString() const {
    QString text = high_ == 0 ? QString::number(low_) : QString::fromStdString(Wide::Of(Abs()).value.str());
    if (scale_ > 0) {
        // Pads so that a digit stands before the point: 5 at scale 2 goes from "005" to "0.05".
        text = text.rightJustified(scale_ + 1, u'0');
        text.insert(text.size() - scale_, u'.');
    }
    return negative_ ? text.prepend(u'-') : text;
}

QString Decimal::ToGroupedString(int decimals) const {
    const Decimal rounded = Round(decimals, Midpoint::AwayFromZero);
    const QString digits = rounded.Abs().ToString();
    QString text = digits.section(u'.', 0, 0);
    for (auto at = text.size() - kGroupDigits; at > 0; at -= kGroupDigits) text.insert(at, u',');
    if (decimals > 0) text += u'.' + digits.section(u'.', 1).leftJustified(decimals, u'0');
    // Uses the sign of the rounded number, so -0.4 without decimals shows as "0".
    return rounded.negative_ ? text.prepend(u'-') : text;
}

std::int64_t Decimal::ToInt64() const {
    using Limits = std::numeric_limits<std::int64_t>;
    const Integer whole = Wide::Of(Truncate()).value;
    if (whole < Limits::min() || whole > Limits::max()) throw DecimalError("The value is too large for 64 bits");
    return static_cast<std::int64_t>(whole);
}

double Decimal::ToDouble() const {
    return ToString().toDouble();
}

Decimal Decimal::Round(int decimals, Midpoint midpoint) const {
    if (decimals >= scale_) return *this;
    return Wide{DivideRounded(Wide::Of(*this).value, PowerOfTen(scale_ - decimals), midpoint), decimals}.Narrow();
}

Decimal Decimal::Truncate(int decimals) const {
    if (decimals >= scale_) return *this;
    return Wide{Wide::Of(*this).value / PowerOfTen(scale_ - decimals), decimals}.Narrow();
}

Decimal Decimal::Floor() const {
    const Decimal whole = Truncate();
    // Truncation goes toward zero, so -2.5 gives -2, which lies above and is lowered to -3.
    return whole > *this ? whole - 1 : whole;
}

Decimal Decimal::Ceiling() const {
    return -(-*this).Floor();
}

Decimal Decimal::Normalized() const {
    return scale_ == 0 ? *this : Wide::Of(*this).DropZeros(0).Narrow();
}

Decimal Decimal::operator-() const {
    Decimal negated = *this;
    negated.negative_ = !negative_ && (low_ != 0 || high_ != 0);
    return negated;
}

Decimal& Decimal::operator+=(const Decimal& other) {
    // Nearly all sums are of whole chips and far below 64 bits.
    constexpr std::uint64_t kSmall = std::numeric_limits<std::int64_t>::max() / 2;
    // Both magnitudes are below half the 64-bit limit, so their signed sum cannot overflow.
    if (scale_ == other.scale_ && (high_ | other.high_) == 0 && low_ < kSmall && other.low_ < kSmall) {
        const auto digits = [](const Decimal& d) { return static_cast<std::int64_t>(d.low_) * (d.negative_ ? -1 : 1); };
        Decimal sum = digits(*this) + digits(other);
        sum.scale_ = scale_;
        return *this = sum;
    }
    const int scale = std::max(scale_, other.scale_);
    return *this = Wide{Wide::Of(*this, scale).value + Wide::Of(other, scale).value, scale}.Narrow();
}

Decimal& Decimal::operator*=(const Decimal& other) {
    return *this = Wide{Wide::Of(*this).value * Wide::Of(other).value, scale_ + other.scale_}.Narrow();
}

Decimal& Decimal::operator/=(const Decimal& other) {
    if (other == 0) throw DecimalError("Division by zero");
    const Integer divisor = Wide::Of(other).value;
    // Each scale divides afresh, so that the quotient is rounded once only.
    for (int scale = kMaxScale; scale >= 0; --scale) {
        const Wide dividend = Wide::Of(*this, scale + other.scale_);
        // Once the dividend's own scale exceeds the one wanted, the divisor is scaled up by the
        // surplus to match.
        const Integer aligned = divisor * PowerOfTen(dividend.scale - scale - other.scale_);
        Wide quotient{DivideRounded(dividend.value, aligned, Midpoint::ToEven), scale};
        // 10.00 / 4 ends as 2.50, for zeros are dropped only down to the difference of the scales;
        // 100 / 3 does not fit with 28 decimals and is kept with 27.
        if (Fits(quotient.value)) return *this = quotient.DropZeros(std::max(0, scale_ - other.scale_)).Narrow();
    }
    throw DecimalError("The value is too large for a decimal");
}

Decimal& Decimal::operator%=(const Decimal& other) {
    if (other == 0) throw DecimalError("Division by zero");
    const int scale = std::max(scale_, other.scale_);
    // The remainder takes the sign of the dividend: -7.5 % 2 becomes -75 % 20 and gives -1.5.
    return *this = Wide{Wide::Of(*this, scale).value % Wide::Of(other, scale).value, scale}.Narrow();
}

std::weak_ordering Decimal::Compare(const Decimal& other) const {
    if (negative_ != other.negative_) return other.negative_ <=> negative_;
    if (scale_ == other.scale_) {
        const auto magnitudes = high_ == other.high_ ? low_ <=> other.low_ : high_ <=> other.high_;
        return negative_ ? 0 <=> magnitudes : magnitudes;
    }
    const int scale = std::max(scale_, other.scale_);
    return Wide::Of(*this, scale).value.compare(Wide::Of(other, scale).value) <=> 0;
}

std::ostream& operator<<(std::ostream& stream, const Decimal& value) {
    return stream << value.ToString().toStdString();
}
