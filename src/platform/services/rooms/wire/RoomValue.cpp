/*
 * Converts a RoomValue to JSON and back; on the way in, whatever is neither null nor a string is
 * read as an integer.
 */
#include "platform/services/rooms/wire/RoomValue.h"

#include "platform/json/JsonValue.h"

JsonValue RoomValue::ToJson() const {
    if (IsText()) return Text();
    if (IsNumber()) return *AsNumber();
    return {};
}

RoomValue RoomValue::FromJson(const JsonValue& json) {
    if (json.IsNull()) return {};
    if (json.IsString()) return json.ToString();
    return json.ToInt();
}
