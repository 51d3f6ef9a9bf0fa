/*
 * Prepares an answer's text for the log and collects the method names by which it is routed.
 */
#include "server/answers/Answer.h"

#include <QRegularExpression>
#include <deque>

QString Answer::Loggable() const {
    // By pattern, because an answer that is cut short or malformed is logged too.
    static const QRegularExpression secret(
        R"re(("(?:Password|NewPassword|SessionKey|DeviceKey)"\s*:\s*)(?:"(?:[^"\\]++|\\.)*+"?|[^,}]*))re");
    // Turns "Password":"ab" into "Password":"". A value without its closing quote is blanked too.
    return QString(text_).replace(secret, "\\1\"\"");
}

QStringList Answer::Methods() const {
    std::optional<JsonValue> root = JsonValue::TryParse(text_);
    // Second try without the outer characters, for answers packed as Trimmed() expects.
    if (!root) root = JsonValue::TryParse(Inside());
    if (!root) return {};

    QStringList methods;
    // A queue gives breadth-first order, which puts the outermost names first.
    for (std::deque<const JsonValue*> open{&*root}; !open.empty(); open.pop_front()) {
        const JsonValue& value = *open.front();
        for (const JsonValue& item : value.Items()) open.push_back(&item);
        for (const JsonValue::Member& member : value.Members()) {
            if (member.name == "Method" && member.value.IsString()) methods << member.value.ToString();
            open.push_back(&member.value);
        }
    }
    return methods;
}
