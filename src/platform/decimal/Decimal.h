#pragma once

#include <QString>
#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <stdexcept>

// An overflow, a division by zero, or a text that is no number.
class DecimalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Exact money: a sign, a 96-bit integer and a power-of-ten scale. 1.5 and 1.50 are equal, but each prints as written.
// A result with more digits than fit loses its last decimals, ties to even; one whose whole part does not fit throws.
class Decimal {
public:
    static constexpr int kMaxScale = 28;

    enum class Midpoint { ToEven, AwayFromZero };
    enum class Exponent { Refused, Allowed };

    constexpr Decimal() = default;

    template <std::integral Integer>
    requires(!std::same_as<Integer, bool>) constexpr Decimal(Integer value) : low_(static_cast<std::uint64_t>(value)) {
        if constexpr (std::is_signed_v<Integer>) {
            negative_ = value < 0;
            if (negative_) low_ = 0 - low_;
        }
    }

    // Takes "-1,234.50" and the like, with blanks around it, whatever the machine's locale.
    static std::optional<Decimal> TryParse(const QString& text, Exponent exponent = Exponent::Refused);
    static Decimal Parse(const QString& text);

    QString ToString() const;
    // For display: "1,234,568", a half rounded away from zero.
    QString ToGroupedString(int decimals = 0) const;
    // Drops the decimals.
    std::int64_t ToInt64() const;
    // For sizes and positions on screen, never for money.
    double ToDouble() const;

    Decimal Round(int decimals = 0, Midpoint midpoint = Midpoint::ToEven) const;
    Decimal Truncate(int decimals = 0) const;
    Decimal Floor() const;
    Decimal Ceiling() const;
    Decimal Abs() const { return negative_ ? -*this : *this; }
    // The same value without zeros at the end of its decimals.
    Decimal Normalized() const;
    int Scale() const { return scale_; }

    Decimal operator-() const;
    Decimal& operator+=(const Decimal& other);
    Decimal& operator-=(const Decimal& other) { return *this += -other; }
    Decimal& operator*=(const Decimal& other);
    Decimal& operator/=(const Decimal& other);
    Decimal& operator%=(const Decimal& other);

    friend Decimal operator+(Decimal left, const Decimal& right) { return left += right; }
    friend Decimal operator-(Decimal left, const Decimal& right) { return left -= right; }
    friend Decimal operator*(Decimal left, const Decimal& right) { return left *= right; }
    friend Decimal operator/(Decimal left, const Decimal& right) { return left /= right; }
    friend Decimal operator%(Decimal left, const Decimal& right) { return left %= right; }

    friend std::weak_ordering operator<=>(const Decimal& left, const Decimal& right) { return left.Compare(right); }
    friend bool operator==(const Decimal& left, const Decimal& right) { return left.Compare(right) == 0; }

    friend std::ostream& operator<<(std::ostream& stream, const Decimal& value);

private:
    struct Wide;

    std::weak_ordering Compare(const Decimal& other) const;

    std::uint64_t low_ = 0;
    std::uint32_t high_ = 0;
    std::uint8_t scale_ = 0;
    bool negative_ = false;
};
