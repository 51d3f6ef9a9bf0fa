#pragma once

#include <compare>
#include <optional>
#include <vector>

#include "platform/services/rooms/wire/RoomValue.h"

namespace backend {

// The filter of a random join: comparisons of a property with an integer or a 'text', joined by AND and OR.
// It only looks like SQL; no database sees it.
class SqlFilter {
public:
    // An empty text matches everything.
    static std::optional<SqlFilter> Parse(const QString& text);

    bool Matches(const RoomProperties& properties) const;

private:
    struct Comparison {
        bool Holds(const RoomProperties& properties) const;

        QString key;
        bool (*accepts)(std::partial_ordering) = nullptr;
        RoomValue operand;
    };

    // Any of these, each of which needs all of its own.
    std::vector<std::vector<Comparison>> alternatives_{1};
};

}  // namespace backend
