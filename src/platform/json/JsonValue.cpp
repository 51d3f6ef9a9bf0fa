/*
 * Holds one JSON value: a kind, the text of a scalar, and the items or members in the order in
 * which they were added. Numbers and booleans are kept as text and converted when asked for, and
 * these conversions go by the text, not by the kind. A null value becomes an array or object with
 * its first Append or Add.
 */
#include "platform/json/JsonValue.h"

#include <QLocale>
#include <cmath>
#include <limits>
#include <ostream>
#include <utility>

JsonValue::JsonValue() = default;
JsonValue::JsonValue(std::nullptr_t) {}
JsonValue::JsonValue(bool value) : kind_(Kind::Bool), text_(value ? QStringLiteral("true") : QStringLiteral("false")) {}
JsonValue::JsonValue(const Decimal& value) : kind_(Kind::Number), text_(value.ToString()) {}
JsonValue::JsonValue(QString value) : kind_(Kind::String), text_(std::move(value)) {}
// Without this constructor a literal would convert to bool, which C++ prefers to a conversion to
// QString.
JsonValue::JsonValue(const char* value) : JsonValue(QString::fromUtf8(value)) {}

// Writes the fewest digits that read back as the same number, so 0.1 stays 0.1.
JsonValue::JsonValue(double value)
    : kind_(Kind::Number), text_(QString::number(value, 'g', QLocale::FloatingPointShortest)) {
    if (!std::isfinite(value)) throw JsonError("JSON has no infinite or undefined numbers");
}

JsonValue::JsonValue(const JsonValue&) = default;
JsonValue::JsonValue(JsonValue&&) noexcept = default;
JsonValue& JsonValue::operator=(const JsonValue&) = default;
JsonValue& JsonValue::operator=(JsonValue&&) noexcept = default;
JsonValue::~JsonValue() = default;

JsonValue JsonValue::Array(std::initializer_list<JsonValue> items) {
    JsonValue array;
    array.kind_ = Kind::Array;
    array.items_ = items;
    return array;
}

JsonValue JsonValue::Object() {
    return Object({});
}

JsonValue JsonValue::Object(std::initializer_list<Member> members) {
    JsonValue object;
    object.kind_ = Kind::Object;
    object.members_ = members;
    return object;
}

QString JsonValue::ToString() const {
    if (IsArray() || IsObject()) throw JsonError("Expected a JSON text");
    return text_;
}

bool JsonValue::ToBool() const {
    if (text_.compare(u"true", Qt::CaseInsensitive) == 0) return true;
    if (text_.compare(u"false", Qt::CaseInsensitive) == 0) return false;
    throw JsonError("Expected true or false");
}

int JsonValue::ToInt() const {
    const std::int64_t value = ToInt64();
    if (!std::in_range<int>(value)) throw JsonError("The JSON number is out of range");
    return static_cast<int>(value);
}

std::int64_t JsonValue::ToInt64() const {
    using Limits = std::numeric_limits<std::int64_t>;
    bool plain = false;
    if (const std::int64_t value = text_.toLongLong(&plain); plain) return value;
    // Other spellings go through Decimal: 1e3 gives 1000 and 5.0 gives 5, while 5.5 throws. The
    // range is checked before the conversion.
    const Decimal value = ToDecimal();
    if (value != value.Truncate() || value < Limits::min() || value > Limits::max()) {
        throw JsonError("Expected a whole JSON number");
    }
    return value.ToInt64();
}

double JsonValue::ToDouble() const {
    bool readable = false;
    const double value = text_.toDouble(&readable);
    if (!readable || !std::isfinite(value)) throw JsonError("Expected a JSON number");
    return value;
}

Decimal JsonValue::ToDecimal() const {
    if (const auto value = Decimal::TryParse(text_, Decimal::Exponent::Allowed)) return *value;
    throw JsonError("Expected a JSON number");
}

// Returns the first match after a linear search. The pointer leads into members_, so adding or
// removing members can invalidate it.
const JsonValue* JsonValue::Find(QAnyStringView name) const {
    for (const Member& member : members_) {
        if (QAnyStringView(member.name) == name) return &member.value;
    }
    return nullptr;
}

// One shared null stands for any missing name, so lookups can be chained; Find tells missing from
// null.
const JsonValue& JsonValue::operator[](QAnyStringView name) const {
    static const JsonValue null;
    const JsonValue* found = Find(name);
    return found ? *found : null;
}

void JsonValue::Append(JsonValue item) {
    Become(Kind::Array);
    items_.push_back(std::move(item));
}

// A replaced member keeps its position; a new one goes last.
void JsonValue::Set(const QString& name, JsonValue value) {
    for (Member& member : members_) {
        if (member.name != name) continue;
        member.value = std::move(value);
        return;
    }
    Add(name, std::move(value));
}

// Does not look for the name, so adding it twice stores it twice, and Find returns the first.
void JsonValue::Add(QString name, JsonValue value) {
    Become(Kind::Object);
    members_.push_back({std::move(name), std::move(value)});
}

void JsonValue::Remove(QAnyStringView name) {
    std::erase_if(members_, [name](const Member& member) { return QAnyStringView(member.name) == name; });
}

// Throws before the caller has changed anything.
void JsonValue::Become(Kind kind) {
    if (kind_ != kind && !IsNull()) throw JsonError("The JSON value is of another kind");
    kind_ = kind;
}

// Compares what is stored: the order of members counts, and numbers are equal only when their
// texts are.
bool JsonValue::operator==(const JsonValue& other) const = default;

std::ostream& operator<<(std::ostream& stream, const JsonValue& value) {
    return stream << value.SerializeUtf8().toStdString();
}
