/*
 * Turns C++ values into JsonValue trees and back, choosing the branch for each type at compile
 * time. Write goes through ToValue and Serialize; Read goes through Parse, FromValue and ReadInto.
 * Both directions recurse through lists, maps, optionals and the members that Boost.Describe lists
 * for a record. A type that fits no earlier branch counts as a record and must carry one of the
 * two macros.
 */
#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>
#include <optional>
#include <type_traits>
#include <utility>

#include "platform/json/JsonValue.h"

// Inside a record, after its members: names those that travel, in the order in which they are written.
#define JSON_RECORD(Record, ...) BOOST_DESCRIBE_CLASS(Record, (), (__VA_ARGS__), (), ())
// Base needs a macro of its own, because its members are found through its own description.
#define JSON_DERIVED_RECORD(Record, Base, ...) BOOST_DESCRIBE_CLASS(Record, (Base), (__VA_ARGS__), (), ())

// Records, and whatever they are made of (QString, numbers, bool, enums as numbers, Decimal, std::optional,
// std::vector, maps with QString keys, JsonValue, types with a ToJson and a FromJson), to and from JSON.
//
//   const auto turn = Json::Read<PhotonUserData>(text);
//   const QString text = Json::Write(turn);
//
// A member that is missing or null keeps its default, an unknown one is ignored, and bad text throws JsonError.
namespace Json {

template <class T>
JsonValue ToValue(const T& value);

template <class T>
void ReadInto(const JsonValue& json, T& value);

namespace detail {

template <class T>
concept Optional = std::is_same_v<T, std::optional<typename T::value_type>>;

template <class T>
concept Map = requires {
    typename T::mapped_type;
};

template <class T>
concept List = requires(T list) {
    list.emplace_back();
};

// Both functions are needed, and FromJson must take what ToJson returns.
template <class T>
concept SelfCoded = requires(const T& value) {
    T::FromJson(value.ToJson());
};

template <class T>
using MembersOf = boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;

// The comma fold runs from left to right, which keeps the order given in the macro.
template <class T, template <class...> class Members, class... Member>
void WriteMembers(JsonValue& json, const T& record, Members<Member...>) {
    (json.Add(QString::fromLatin1(Member::name), ToValue(record.*Member::pointer)), ...);
}

// A missing name yields a null value, which ReadInto passes over.
template <class T, template <class...> class Members, class... Member>
void ReadMembers(const JsonValue& json, T& record, Members<Member...>) {
    (ReadInto(json[QLatin1StringView(Member::name)], record.*Member::pointer), ...);
}

void Require(bool condition, const char* problem);

}  // namespace detail

template <class T>
JsonValue ToValue(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (detail::SelfCoded<T>) {
        return value.ToJson();
    } else if constexpr (std::is_convertible_v<const T&, JsonValue>) {
        return value;
    } else if constexpr (detail::Optional<T>) {
        // An empty optional is written as null, not left out.
        return value ? ToValue(*value) : JsonValue();
    } else if constexpr (detail::List<T>) {
        JsonValue array = JsonValue::Array();
        for (const auto& item : value) array.Append(ToValue(item));
        return array;
    } else {
        JsonValue object = JsonValue::Object();
        if constexpr (!detail::Map<T>) {
            detail::WriteMembers(object, value, detail::MembersOf<T>());
        } else if constexpr (requires { value.keyValueBegin(); }) {
            // Iterators of Qt maps yield only the value, so the key is asked for separately.
            for (auto entry = value.begin(); entry != value.end(); ++entry) object.Add(entry.key(), ToValue(*entry));
        } else {
            for (const auto& [name, item] : value) object.Add(name, ToValue(item));
        }
        return object;
    }
}

// The order of the tests matters: bool comes before the integers, since it counts as one and
// std::in_range does not take it. Null returns before any of them, so a null in a list leaves a
// default element, and one in a map a default entry.
template <class T>
void ReadInto(const JsonValue& json, T& value) {
    if (json.IsNull()) return;
    if constexpr (std::is_same_v<T, JsonValue>) {
        value = json;
    } else if constexpr (detail::SelfCoded<T>) {
        value = T::FromJson(json);
    } else if constexpr (std::is_same_v<T, QString>) {
        value = json.ToString();
    } else if constexpr (std::is_same_v<T, Decimal>) {
        value = json.ToDecimal();
    } else if constexpr (std::is_same_v<T, bool>) {
        value = json.ToBool();
    } else if constexpr (std::is_enum_v<T>) {
        // Read as its underlying number, range check included: 300 for an enum over std::uint8_t
        // throws.
        std::underlying_type_t<T> number{};
        ReadInto(json, number);
        value = static_cast<T>(number);
    } else if constexpr (std::is_integral_v<T>) {
        const std::int64_t number = json.ToInt64();
        // -1 for an unsigned member throws here instead of wrapping round to a large number.
        detail::Require(std::in_range<T>(number), "The JSON number is out of range");
        value = static_cast<T>(number);
    } else if constexpr (std::is_floating_point_v<T>) {
        value = static_cast<T>(json.ToDouble());
    } else if constexpr (detail::Optional<T>) {
        // ReadInto needs an object to fill, so a default one is put in first.
        value = typename T::value_type();
        ReadInto(json, *value);
    } else if constexpr (detail::List<T>) {
        detail::Require(json.IsArray(), "Expected a JSON array");
        // What is read replaces the default content instead of adding to it.
        value.clear();
        for (const JsonValue& item : json.Items()) ReadInto(item, value.emplace_back());
    } else {
        detail::Require(json.IsObject(), "Expected a JSON object");
        if constexpr (detail::Map<T>) {
            value.clear();
            for (const auto& member : json.Members()) ReadInto(member.value, value[member.name]);
        } else {
            detail::ReadMembers(json, value, detail::MembersOf<T>());
        }
    }
}

template <class T>
T FromValue(const JsonValue& json) {
    // ReadInto would skip a null and leave a default T, so null at the top is refused unless T can
    // show it by being empty.
    if constexpr (!detail::Optional<T>) detail::Require(!json.IsNull(), "Expected a JSON value, found null");
    T value{};
    ReadInto(json, value);
    return value;
}

template <class T>
T Read(const QString& text) {
    return FromValue<T>(JsonValue::Parse(text));
}

// Gives up only on JsonError; other exceptions pass through.
template <class T>
std::optional<T> TryRead(const QString& text) {
    try {
        return Read<T>(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

template <class T>
QString Write(const T& value, JsonValue::Layout layout = JsonValue::Layout::Compact) {
    return ToValue(value).Serialize(layout);
}

}  // namespace Json
