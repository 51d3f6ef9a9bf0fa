#include "backend/store/Database.h"

#include <sqlite3.h>

#include <QScopeGuard>
#include <cstdlib>
#include <string>

namespace backend {
namespace {

// Copies are bound, because the values may be temporaries.
struct Binder {
    sqlite3_stmt* statement;
    // Counted from 1, as SQLite numbers its parameters.
    int index;

    int operator()(std::int64_t value) const { return sqlite3_bind_int64(statement, index, value); }
    // Goes in as text, which Row::Amount parses back, so no digits are lost to floating point.
    int operator()(const Decimal& value) const { return (*this)(value.ToString()); }
    int operator()(const QString& value) const {
        const QByteArray text = value.toUtf8();
        return sqlite3_bind_text64(statement, index, text.constData(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    int operator()(const QByteArray& value) const {
        return sqlite3_bind_blob64(statement, index, value.constData(), value.size(), SQLITE_TRANSIENT);
    }
};

}  // namespace

std::int64_t Database::Row::Integer() {
    return sqlite3_column_int64(statement_, column_++);
}

QString Database::Row::Text() {
    return QString::fromUtf8(Bytes());
}

Decimal Database::Row::Amount() {
    const auto amount = Decimal::TryParse(Text());
    if (!amount) throw StoreError("database: a stored amount is not a number");
    return *amount;
}

QByteArray Database::Row::Bytes() {
    // The bytes are copied, because SQLite's buffer lasts only until the statement moves on. A
    // NULL gives a null pointer and length 0, hence an empty array. Only the second call advances
    // column_, so both read the same column.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_, column_));
    return {bytes, sqlite3_column_bytes(statement_, column_++)};
}

void Database::Closer::operator()(sqlite3* connection) const {
    // SQLite refuses to close while statements are open; statements_ is declared after connection_
    // and so is destroyed first.
    sqlite3_close(connection);
}

void Database::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Database::Database(const QString& path) {
    sqlite3* connection = nullptr;
    const int status = sqlite3_open_v2(path.toUtf8().constData(), &connection,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // SQLite usually gives a connection even when opening fails. Owning it before Check gets it
    // closed, and lets Check read its error message.
    connection_.reset(connection);
    Check(status);
    KeepLogOnClose();
    RunScript("PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
}

void Database::UseLog() {
    RunScript("PRAGMA journal_mode = WAL");
    Check(sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr));
}

void Database::KeepLogOnClose() {
    Check(sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr));
}

QString Database::Path() const {
    return QString::fromUtf8(sqlite3_db_filename(connection_.get(), "main"));
}

void Database::DeferSyncs(std::function<void(int logPages)> onCommit) {
    // With a write-ahead log, NORMAL leaves out the sync at each commit, so a power cut can undo
    // recent commits until the caller has synced.
    RunScript("PRAGMA synchronous = NORMAL");
    onCommit_ = std::move(onCommit);
    // This takes the place of the automatic checkpoint.
    const auto hook = [](void* self, sqlite3*, const char*, int logPages) {
        static_cast<Database*>(self)->onCommit_(logPages);
        return SQLITE_OK;
    };
    // The hook keeps `this`, so the object must stay at its address from here on.
    sqlite3_wal_hook(connection_.get(), hook, this);
}

int Database::Checkpoint() {
    int copied = 0;
    const int status =
        sqlite3_wal_checkpoint_v2(connection_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, &copied);
    // Busy while a writer starts the log over: nothing was copied, and the next try will do.
    if (status == SQLITE_BUSY) return 0;
    Check(status);
    return copied;
}

namespace {

const char* PragmaName(Database::HeaderField field) {
    return field == Database::HeaderField::ApplicationId ? "application_id" : "user_version";
}

}  // namespace

std::int64_t Database::Header(HeaderField field) {
    std::int64_t value = 0;
    const auto read = [](void* into, int, char** columns, char**) {
        *static_cast<std::int64_t*>(into) = std::strtoll(columns[0], nullptr, 10);
        return 0;
    };
    Check(sqlite3_exec(connection_.get(), (std::string("PRAGMA ") + PragmaName(field)).c_str(), read, &value, nullptr));
    return value;
}

// A pragma takes no bound values; a number formatted here cannot become anything but a number.
void Database::SetHeader(HeaderField field, std::int64_t value) {
    const std::string pragma = std::string("PRAGMA ") + PragmaName(field) + " = " + std::to_string(value);
    Check(sqlite3_exec(connection_.get(), pragma.c_str(), nullptr, nullptr, nullptr));
}

std::vector<const char*> Database::Statements() const {
    std::vector<const char*> texts;
    for (const auto& [text, statement] : statements_) texts.push_back(text);
    return texts;
}

void Database::RunScript(Sql script) {
    Check(sqlite3_exec(connection_.get(), script.text, nullptr, nullptr, nullptr));
}

void Database::DefineFunction(const char* name, QString (*function)(const QString&)) {
    const auto call = [](sqlite3_context* context, int, sqlite3_value** arguments) {
        if (sqlite3_value_type(arguments[0]) == SQLITE_NULL) return sqlite3_result_null(context);
        // The text is fetched before its length, because the fetch may convert the value and
        // change its size.
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(arguments[0]));
        const auto convert = reinterpret_cast<QString (*)(const QString&)>(sqlite3_user_data(context));
        // An exception must not unwind through SQLite's C code, so it becomes an SQL error, which
        // Check throws again as a StoreError.
        try {
            const QByteArray result = convert(QString::fromUtf8(bytes, sqlite3_value_bytes(arguments[0]))).toUtf8();
            sqlite3_result_text64(context, result.constData(), result.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        } catch (const std::exception& error) {
            sqlite3_result_error(context, error.what(), -1);
        }
    };
    // SQLite accepts a function in an index only if it is declared deterministic.
    Check(sqlite3_create_function_v2(connection_.get(), name, 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                                     reinterpret_cast<void*>(function), call, nullptr, nullptr, nullptr));
}

int Database::Execute(Sql sql, Values values) {
    ForEach(sql, values, [](Row) {});
    // SQLite counts for the latest INSERT, UPDATE or DELETE, so the result means nothing after
    // other statements, such as BEGIN.
    return sqlite3_changes(connection_.get());
}

std::int64_t Database::Insert(Sql sql, Values values) {
    Execute(sql, values);
    // An INSERT that adds no row would leave an earlier row's id here.
    return sqlite3_last_insert_rowid(connection_.get());
}

bool Database::Exists(Sql sql, Values values) {
    bool found = false;
    ForEach(sql, values, [&](Row) { found = true; });
    return found;
}

void Database::ForEach(Sql sql, Values values, const std::function<void(Row&)>& visit) {
    sqlite3_stmt* statement = Prepared(sql);
    // Runs after exceptions too: a cached statement left midway would keep its read open and
    // refuse new bindings the next time.
    const auto reset = qScopeGuard([statement] {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    });
    int index = 0;
    for (const Value& value : values) Check(std::visit(Binder{statement, ++index}, value));

    int status = SQLITE_OK;
    // `visit` must not run the same Sql again, since it would get this very statement and disturb
    // the loop.
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
        Row row(statement);
        visit(row);
    }
    Check(status);
}

sqlite3_stmt* Database::Prepared(Sql sql) {
    // The key is the literal's address, not its text, so equal texts at two addresses are prepared
    // separately. If preparing fails, the slot stays empty and the next call tries again.
    auto& cached = statements_[sql.text];
    if (!cached) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v3(connection_.get(), sql.text, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr));
        cached.reset(statement);
    }
    return cached.get();
}

void Database::RunTransaction(const std::function<void()>& work) {
    // With autocommit off a transaction is already open, and only the outermost call commits or
    // rolls back. Outer work that swallows an inner exception would therefore commit the inner
    // call's partial writes.
    if (!sqlite3_get_autocommit(connection_.get())) return work();

    // IMMEDIATE takes the write lock at once, so nothing that `work` reads can be changed by
    // another connection before it writes.
    Execute("BEGIN IMMEDIATE");
    try {
        work();
        Execute("COMMIT");
    } catch (...) {
        // Unchecked: after some failures SQLite has rolled back by itself.
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::Check(int status) {
    if (status == SQLITE_OK || status == SQLITE_DONE) return;
    const std::string message = std::string("database: ") + sqlite3_errmsg(connection_.get());
    // Extended codes keep the basic one in their low byte: SQLITE_IOERR_FSYNC is 1034, and 1034 &
    // 0xff is 10, SQLITE_IOERR.
    switch (status & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            failedDisk_ = damaged_ = true;
            throw DamagedBooks(message);
        case SQLITE_FULL:
        case SQLITE_IOERR:
        case SQLITE_CANTOPEN:
        case SQLITE_READONLY:
            failedDisk_ = true;
            break;
        default:
            break;
    }
    throw StoreError(message);
}

}  // namespace backend
