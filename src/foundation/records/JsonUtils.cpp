/*
 * Turns the text of one object in an array into a map by plain string work: quotes are dropped,
 * the brackets sliced off, and the rest split at commas and then at colons. Unescape runs after
 * the splitting, so a comma written as a hexadecimal escape stays inside its value.
 */
#include "foundation/records/JsonUtils.h"

#include <QStringList>

namespace {

QChar HexEscape(QStringView digits, int count) {
    bool readable = false;
    const char16_t code = digits.left(count).toUShort(&readable, 16);
    // left() returns fewer digits near the end of the text, so the length is tested too; otherwise
    // two digits could pass for four.
    if (!readable || digits.size() < count) throw JsonError("Bad hexadecimal escape");
    return code;
}

// As in a regular expression: a backslash before anything but a letter or a digit only protects it.
QString Unescape(QStringView text) {
    // The two texts run in parallel: n has index 4 here, and index 4 of controls is the line feed.
    static const QString letters = QStringLiteral("abefnrtv");
    static const QString controls = QStringLiteral("\a\b\x1b\f\n\r\t\v");
    QString plain;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at] != u'\\') {
            plain += text[at];
            continue;
        }
        if (++at == text.size()) throw JsonError("The text ends in a backslash");
        const QChar escaped = text[at];
        if (escaped == u'u' || escaped == u'x') {
            const int count = escaped == u'u' ? 4 : 2;
            plain += HexEscape(text.mid(at + 1), count);
            // Skips the digits; the loop's own step then leaves the last one.
            at += count;
        } else if (letters.contains(escaped)) {
            plain += controls[letters.indexOf(escaped)];
        } else if (escaped.isLetterOrNumber() || escaped == u'_') {
            throw JsonError("Unknown escape");
        } else {
            plain += escaped;
        }
    }
    return plain;
}

}  // namespace

QMap<QString, QString> JsonUtils::dictionaryFromJson(const QString& json) {
    constexpr int kBrackets = 2;
    const QString bare = QString(json).remove(u'"');
    if (bare.size() < 2 * kBrackets) throw JsonError("The text is too short for an object in an array");

    QMap<QString, QString> dictionary;
    // An empty object leaves one empty piece, which throws below for want of a colon.
    for (const QString& piece : bare.sliced(kBrackets).chopped(kBrackets).split(u',')) {
        if (!piece.contains(u':')) throw JsonError("A member has no value");
        const QString key = Unescape(piece.section(u':', 0, 0));
        if (dictionary.contains(key)) throw JsonError("A key occurs twice");
        // Sections 1 to 2 keep one inner colon: a:b:c:d gives b:c.
        dictionary.insert(key, Unescape(piece.section(u':', 1, 2)));
    }
    return dictionary;
}
