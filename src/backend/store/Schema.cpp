#include "backend/store/Schema.h"

#include <iterator>

#include "backend/store/Names.h"

namespace backend {
namespace {

using Field = Database::HeaderField;

// SQLite's quick check of every page and row. Throws DamagedBooks.
//
// SQLite 3.40 reports each row of a table without rowids whose key is not its first column, as hand_lines is, as
// holding NULLs. Those reports are passed over, and each other table's rows are checked on their own, so that they
// cannot use up the check's allowance of reports before the others are checked.
void CheckPages(Database& database) {
    std::string problems;
    const auto note = [&](Database::Row& row) {
        const QString problem = row.Text();
        if (problem == "ok" || problem.startsWith("NULL value in hand_lines.")) return;
        // A verdict may run over several lines.
        problems += (problems.empty() ? "" : "; ") + problem.simplified().toStdString();
    };
    database.ForEach("PRAGMA quick_check", {}, note);
    for (const QString& table :
         database.Select("SELECT name FROM sqlite_master WHERE type = 'table' AND name != 'hand_lines'", {},
                         &Database::Row::Text)) {
        database.ForEach("SELECT * FROM pragma_quick_check(?)", {table}, note);
    }
    if (!problems.empty()) throw DamagedBooks("database: " + problems);
}

}  // namespace

void PrepareBooks(Database& database) {
    database.DefineFunction("name_key", NameKey);
    const std::int64_t mark = database.Header(Field::ApplicationId);
    const std::int64_t startVersion = database.Header(Field::UserVersion);
    std::int64_t version = startVersion;
    const bool fresh = mark == 0 && version == 0 && !database.Exists("SELECT 1 FROM sqlite_master", {});
    // The first version's books carried no mark, and are known by their version and their accounts.
    const bool unmarkedOfOurs =
        mark == 0 && version == kFirstVersion &&
        database.Exists("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'accounts'", {});
    if (!fresh && mark != kBooksMark && !unmarkedOfOurs) throw ForeignBooks("the file holds no books of this server");
    if (version > kBooksVersion) throw ForeignBooks("the books are of a later version of this server");

    // Before the first write, so that books that fail it are left as they are.
    CheckPages(database);
    database.UseLog();
    if (fresh) {
        database.RunScript(kFirstSchema);
        version = kFirstVersion;
    }
    for (; version < kBooksVersion; ++version) {
        database.Atomically([&] {
            database.RunScript(kUpgrades[version - kFirstVersion]);
            database.SetHeader(Field::UserVersion, version + 1);
        });
    }
    if (mark != kBooksMark) database.SetHeader(Field::ApplicationId, kBooksMark);
    // So that what was written here, an upgrade's new index perhaps, does not wait in the log for the first commit.
    if (fresh || mark != kBooksMark || version != startVersion) database.Checkpoint();
}

}  // namespace backend
