#pragma once

#include "platform/json/Json.h"

// The answer to a picture upload.
struct ResponseWs {
    bool success = false;
    QString message;
    JsonValue data;
    JSON_RECORD(ResponseWs, success, message, data)
};
