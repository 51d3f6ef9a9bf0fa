#pragma once

#include <QByteArray>
#include <QString>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/decimal/Decimal.h"

// Malformed text, or a value of another kind than was asked for.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A JSON tree that keeps the order of members and the text of numbers.
//
//   JsonValue frame = JsonValue::Object({{"op", "join"}, {"seats", 7}});
//   frame["op"].ToString();  frame["missing"].IsNull();  frame.Set("open", true);
class JsonValue {
public:
    enum class Kind { Null, Bool, Number, String, Array, Object };
    enum class Layout { Compact, Indented };
    struct Member;

    static constexpr int kMaxDepth = 64;

    JsonValue();
    JsonValue(std::nullptr_t);
    JsonValue(bool value);
    JsonValue(double value);
    JsonValue(const Decimal& value);
    JsonValue(QString value);
    JsonValue(const char* value);
    template <std::integral Integer>
    JsonValue(Integer value) : JsonValue(Decimal(value)) {}

    JsonValue(const JsonValue&);
    JsonValue(JsonValue&&) noexcept;
    JsonValue& operator=(const JsonValue&);
    JsonValue& operator=(JsonValue&&) noexcept;
    ~JsonValue();

    static JsonValue Array(std::initializer_list<JsonValue> items = {});
    static JsonValue Object();
    static JsonValue Object(std::initializer_list<Member> members);

    static JsonValue Parse(const QString& text);
    static JsonValue ParseUtf8(const QByteArray& text);
    static std::optional<JsonValue> TryParse(const QString& text);
    QString Serialize(Layout layout = Layout::Compact) const;
    QByteArray SerializeUtf8(Layout layout = Layout::Compact) const;

    Kind GetKind() const { return kind_; }
    bool IsNull() const { return kind_ == Kind::Null; }
    bool IsBool() const { return kind_ == Kind::Bool; }
    bool IsNumber() const { return kind_ == Kind::Number; }
    bool IsString() const { return kind_ == Kind::String; }
    bool IsArray() const { return kind_ == Kind::Array; }
    bool IsObject() const { return kind_ == Kind::Object; }

    // A scalar converts when its text allows (12 and "12" alike), and null is an empty text. All else throws.
    QString ToString() const;
    bool ToBool() const;
    int ToInt() const;
    std::int64_t ToInt64() const;
    double ToDouble() const;
    Decimal ToDecimal() const;

    // Empty for a value of another kind.
    const std::vector<JsonValue>& Items() const { return items_; }
    const std::vector<Member>& Members() const { return members_; }

    const JsonValue* Find(QAnyStringView name) const;
    bool Contains(QAnyStringView name) const { return Find(name) != nullptr; }
    // Null when there is no such member.
    const JsonValue& operator[](QAnyStringView name) const;

    // On a null value these make it an array or an object first.
    void Append(JsonValue item);
    void Set(const QString& name, JsonValue value);
    // Set without the search, for a name that is known to be new.
    void Add(QString name, JsonValue value);
    void Remove(QAnyStringView name);

    bool operator==(const JsonValue& other) const;
    friend std::ostream& operator<<(std::ostream& stream, const JsonValue& value);

private:
    class Builder;

    void Become(Kind kind);

    Kind kind_ = Kind::Null;
    QString text_;
    std::vector<JsonValue> items_;
    std::vector<Member> members_;
};

struct JsonValue::Member {
    QString name;
    JsonValue value;

    bool operator==(const Member&) const = default;
};
