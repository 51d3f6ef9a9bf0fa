/*
 * Changes a text a little at random, to test code that reads it. Mutate either swaps one JSON
 * value for an awkward one or damages the bytes, and may do so several times over. SwapValue falls
 * back on Damage when it finds no value. All choices come from the one engine, so the same seed
 * and the same order of calls give the same texts.
 */
#include "support/fuzz/Mutator.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

// Mostly the edges of number types: 2147483647 is the largest signed 32-bit value, 4294967296 is
// one past the unsigned, and 1e999 overflows a double.
const QByteArrayList kNumbers{"0",
                              "1",
                              "-1",
                              "2",
                              "7",
                              "255",
                              "256",
                              "2147483647",
                              "0.5",
                              "-2147483648",
                              "4294967296",
                              "1e999",
                              "-0",
                              "1e-999",
                              "9223372036854775807",
                              "79228162514264337593543950335",
                              "79228162514264337593543950336"};
const QByteArrayList kOtherValues{"null", "true", "false", "[]", "{}", "[null]", "[[[[[[]]]]]]", R"({"":{"":0}})"};
// None has a double quote, and backslashes come in pairs, so the text around stays well formed.
const QByteArrayList kTexts{"",
                            " ",
                            "%s%n%1",
                            "' OR 1=1 --",
                            "../../etc/passwd",
                            "<b>&lt;",
                            "\\\\u0000",
                            "\xE0\xA4\xA4\xF0\x9F\x82\xA1",
                            QByteArray(3000, 'A')};
// The zero byte is built by count, as a literal would end at it and be empty.
const QByteArrayList kFragments{"\"",
                                "\\",
                                "{",
                                "[",
                                "}",
                                "]",
                                ",",
                                ":",
                                "\r\n",
                                "\r\n\r\n",
                                "%",
                                "%00",
                                "--",
                                "\\ud800",
                                "\\u0000",
                                "\xFF\xFE",
                                QByteArray(1, '\0'),
                                QByteArray(200, '[')};

}  // namespace

// Without the variable the seed is 0, so runs repeat by default.
Mutator::Mutator() : engine_(qEnvironmentVariableIntValue("TEENPATTI_FUZZ_SEED")) {}

int Mutator::Rounds(int shortRun) {
    // A scale that is missing, unreadable or below 1 counts as 1.
    return shortRun * std::max(1, qEnvironmentVariableIntValue("TEENPATTI_FUZZ_SCALE"));
}

QByteArray Mutator::Mutate(QByteArray input) {
    // At least one change, and after each a one in three chance of another.
    do {
        if (OneIn(3)) {
            Damage(input);
        } else {
            SwapValue(input);
        }
    } while (OneIn(3));
    return input;
}

void Mutator::SwapValue(QByteArray& input) {
    // A number, or a quoted text at any depth of quoting: JSON often travels inside JSON.
    static const QRegularExpression value(R"(-?\d+(?:\.\d+)?|(?<=[:\[,])(\\*")[^"\\]*\1(?!:))");
    QList<QRegularExpressionMatch> found;
    // Latin-1 makes one character of each byte, so positions in the matches are also positions in
    // the input.
    for (const QRegularExpressionMatch& match : value.globalMatch(QString::fromLatin1(input))) found.append(match);
    if (found.isEmpty()) return Damage(input);

    const QRegularExpressionMatch& old = Pick(found);
    // Holds the backslashes too, so the new value is quoted as deeply as the old one.
    const QByteArray quote = old.captured(1).toLatin1();
    QByteArray replacement = quote + Pick(quote.isEmpty() || OneIn(2) ? kNumbers : kTexts) + quote;
    if (OneIn(5)) replacement = Pick(kOtherValues);
    // Comes last and so overrides the choices above, moving a value of this same input to another
    // place.
    if (OneIn(5)) replacement = Pick(found).captured().toLatin1();
    input.replace(old.capturedStart(), old.capturedLength(), replacement);
}

void Mutator::Damage(QByteArray& input) {
    constexpr int kLongestRun = 16;
    constexpr int kByteValues = 256;
    enum Kind { Overwrite, Insert, Remove, Repeat, Truncate, Kinds };

    // The end itself is a valid place, which also keeps the bound above zero for an empty input.
    const int at = Below(input.size() + 1);
    const int length = 1 + Below(kLongestRun);
    switch (Below(Kinds)) {
        case Overwrite:
            if (at < input.size()) input[at] = static_cast<char>(Below(kByteValues));
            break;
        case Insert:
            input.insert(at, Pick(kFragments));
            break;
        case Remove:
            input.remove(at, length);
            break;
        case Repeat:
            // Adds at most 16 copies of 16 bytes, so one step grows the text by no more than 256.
            input.insert(at, input.mid(at, length).repeated(1 + Below(kLongestRun)));
            break;
        default:
            input.truncate(at);
    }
}
