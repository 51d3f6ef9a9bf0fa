/*
 * Reads a filter text into groups of comparisons and tests properties against them. Parse takes
 * one comparison at a time, together with the AND, OR or end of text that follows it. Matches
 * needs one group whose comparisons all hold.
 */
#include "backend/rooms/SqlFilter.h"

#include <QRegularExpression>
#include <algorithm>

namespace backend {
namespace {

constexpr qsizetype kMaxLength = 256;

using Test = bool (*)(std::partial_ordering);

const QMap<QString, Test> kOperators{
    {"=", [](std::partial_ordering order) { return order == 0; }},
    {"!=", [](std::partial_ordering order) { return order != 0; }},
    {"<>", [](std::partial_ordering order) { return order != 0; }},
    {"<", [](std::partial_ordering order) { return order < 0; }},
    {"<=", [](std::partial_ordering order) { return order <= 0; }},
    {">", [](std::partial_ordering order) { return order > 0; }},
    {">=", [](std::partial_ordering order) { return order >= 0; }},
};

}  // namespace

std::optional<SqlFilter> SqlFilter::Parse(const QString& text) {
    enum Group { kKey = 1, kOperator, kNumber, kText, kJoint };
    static const QRegularExpression term(R"(\G\s*(\w+)\s*([<>!=]+)\s*(?:(-?\d{1,9})\b|'([^']*)')\s*(AND\b|OR\b|\z))",
                                         QRegularExpression::CaseInsensitiveOption);
    if (text.size() > kMaxLength) return std::nullopt;

    SqlFilter filter;
    if (text.trimmed().isEmpty()) return filter;
    for (qsizetype offset = 0;;) {
        // Each match must begin where the last one ended. If nothing fits, the captures are empty
        // and the lookup gives null, so bad syntax, a trailing AND and unknown operators such as
        // "=<" all fail alike.
        const QRegularExpressionMatch match = term.match(text, offset);
        const Test test = kOperators.value(match.captured(kOperator));
        if (!test) return std::nullopt;

        const QString number = match.captured(kNumber);
        // The pattern allows nine digits at most, so toInt cannot overflow.
        const RoomValue operand = number.isEmpty() ? RoomValue(match.captured(kText)) : RoomValue(number.toInt());
        filter.alternatives_.back().push_back({match.captured(kKey), test, operand});

        const QString joint = match.captured(kJoint).toUpper();
        if (joint.isEmpty()) return filter;
        // AND binds tighter than OR: "a = 1 AND b > 5 OR c = 'x'" becomes the groups {a = 1, b >
        // 5} and {c = 'x'}.
        if (joint == u"OR") filter.alternatives_.emplace_back();
        offset = match.capturedEnd();
    }
}

bool SqlFilter::Matches(const RoomProperties& properties) const {
    return std::ranges::any_of(alternatives_, [&](const auto& comparisons) {
        return std::ranges::all_of(comparisons, [&](const Comparison& each) { return each.Holds(properties); });
    });
}

// A number never compares with a text, so even != fails between them. Texts are ordered character
// by character, which puts "10" before "9".
bool SqlFilter::Comparison::Holds(const RoomProperties& properties) const {
    const RoomValue value = properties.value(key);
    if (value.IsNumber() && operand.IsNumber()) return accepts(*value.AsNumber() <=> *operand.AsNumber());
    return value.IsText() && operand.IsText() && accepts(value.Text().compare(operand.Text()) <=> 0);
}

}  // namespace backend
