#include "backend/store/Schema.h"

#include <iterator>

#include "backend/store/Names.h"

namespace backend {
namespace {

using Field = Database::HeaderField;

// "TPat": whatever carries it is a file of this server's books.
constexpr std::int64_t kBooksMark = 0x54506174;
constexpr std::int64_t kFirstVersion = 1;
constexpr std::int64_t kVersion = kFirstVersion + std::ssize(kUpgrades);

}  // namespace

void PrepareBooks(Database& database) {
    database.DefineFunction("name_key", NameKey);
    const std::int64_t mark = database.Header(Field::ApplicationId);
    std::int64_t version = database.Header(Field::UserVersion);
    const bool empty = !database.Exists("SELECT 1 FROM sqlite_master", {});
    // The first version's books carried no mark, and are known by their version and their accounts.
    const bool unmarkedOfOurs =
        mark == 0 && version == kFirstVersion &&
        database.Exists("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'accounts'", {});
    if (mark == 0 && version == 0 && empty) {
        database.RunScript(kFirstSchema);
        version = kFirstVersion;
    } else if (mark != kBooksMark && !unmarkedOfOurs) {
        throw ForeignBooks("the file holds no books of this server");
    }
    if (version > kVersion) throw ForeignBooks("the books are of a later version of this server");

    for (; version < kVersion; ++version) {
        database.Atomically([&] {
            database.RunScript(kUpgrades[version - kFirstVersion]);
            database.SetHeader(Field::UserVersion, version + 1);
        });
    }
    if (mark != kBooksMark) database.SetHeader(Field::ApplicationId, kBooksMark);
}

}  // namespace backend
