#pragma once

#include <QMap>
#include <QString>
#include <optional>
#include <variant>

class JsonValue;

// What a property, an event's content or an argument of a remote call can hold: nothing, an integer or a text.
class RoomValue {
public:
    RoomValue() = default;
    RoomValue(int number) : value_(number) {}
    RoomValue(QString text) : value_(std::move(text)) {}
    RoomValue(const char* text) : value_(QString::fromUtf8(text)) {}

    bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
    bool IsNumber() const { return std::holds_alternative<int>(value_); }
    bool IsText() const { return std::holds_alternative<QString>(value_); }

    std::optional<int> AsNumber() const { return IsNumber() ? std::optional(std::get<int>(value_)) : std::nullopt; }
    std::optional<QString> AsText() const { return IsText() ? std::optional(std::get<QString>(value_)) : std::nullopt; }

    // The text, or an empty one for any other kind of value.
    QString Text() const { return AsText().value_or(QString()); }

    JsonValue ToJson() const;
    static RoomValue FromJson(const JsonValue& json);

    bool operator==(const RoomValue&) const = default;

private:
    std::variant<std::monostate, int, QString> value_;
};

using RoomProperties = QMap<QString, RoomValue>;

// Writing nothing under a key removes it.
inline void MergeProperties(RoomProperties& properties, const RoomProperties& changes) {
    for (auto change = changes.begin(); change != changes.end(); ++change) {
        if (change->IsNull()) {
            properties.remove(change.key());
        } else {
            properties.insert(change.key(), *change);
        }
    }
}
