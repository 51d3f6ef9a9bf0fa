#pragma once

#include <QMap>

#include "foundation/records/CommonDataRecords.h"
#include "foundation/records/SocialRecords.h"
#include "foundation/records/StoreRecords.h"
#include "foundation/records/TableRecords.h"
#include "foundation/records/UserRecords.h"

// The records of the server's answers and of several events. Member names are the names on the wire.
namespace JsonUtils {

// An array in the envelope {"Items":[...]}.
class JsonHelper {
public:
    template <class T>
    static std::vector<T> FromJson(const QString& json) {
        return Json::Read<Wrapper<T>>(json).Items;
    }

    template <class T>
    static QString ToJson(const std::vector<T>& array, bool prettyPrint = false) {
        return Json::Write(Wrapper<T>{array}, prettyPrint ? JsonValue::Layout::Indented : JsonValue::Layout::Compact);
    }

private:
    template <class T>
    struct Wrapper {
        std::vector<T> Items;
        JSON_RECORD(Wrapper, Items)
    };
};

// Cuts [{"key":"value",...}] apart without parsing it, as the older layer expects: a value ends at a comma or at its
// second colon. Throws JsonError for a piece without a colon, a repeated key or an unknown escape.
QMap<QString, QString> dictionaryFromJson(const QString& json);

}  // namespace JsonUtils
