/*
 * Enforces the size limits on names and properties by throwing a Refusal when one is exceeded.
 */
#include "backend/rooms/Refusal.h"

namespace backend {
namespace {

constexpr qsizetype kMaxNameLength = 128;
constexpr qsizetype kMaxProperties = 32;
constexpr qsizetype kMaxPropertyCharacters = 4096;

}  // namespace

void RequireShortName(const QString& name) {
    Require(name.size() <= kMaxNameLength, RoomErrorCode::TooLarge, "The name is too long");
}

void RequireBounded(const RoomProperties& properties) {
    qsizetype characters = 0;
    for (auto entry = properties.begin(); entry != properties.end(); ++entry) {
        characters += entry.key().size() + entry->Text().size();
    }
    Require(properties.size() <= kMaxProperties && characters <= kMaxPropertyCharacters, RoomErrorCode::TooLarge,
            "The properties are too large");
}

void RequireBounded(RoomProperties properties, const RoomProperties& changes) {
    // The parameter is a copy, so this merge is only a trial: the stored properties stay as they
    // were when the check throws.
    MergeProperties(properties, changes);
    RequireBounded(properties);
}

}  // namespace backend
