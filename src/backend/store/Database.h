#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/decimal/Decimal.h"

struct sqlite3;
struct sqlite3_stmt;

namespace backend {

// The database could not be read or written. The operation that threw it has changed nothing.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The file is some other program's, or of a later version of ours, and was left as it was.
class ForeignBooks : public StoreError {
public:
    using StoreError::StoreError;
};

// SQLite found a page of the books, or their log, not as it wrote it.
class DamagedBooks : public StoreError {
public:
    using StoreError::StoreError;
};

// The text of a statement. Only a literal converts, so outside input can never become SQL.
struct Sql {
    consteval Sql(const char* literal) : text(literal) {}
    const char* text;
};

// One SQLite connection, which prepares each statement once. For one thread at a time.
class Database {
public:
    using Value = std::variant<std::int64_t, QString, Decimal, QByteArray>;
    using Values = std::initializer_list<Value>;

    // Hands out the columns of a result from left to right.
    class Row {
    public:
        explicit Row(sqlite3_stmt* statement) : statement_(statement) {}
        std::int64_t Integer();
        QString Text();
        Decimal Amount();
        QByteArray Bytes();

    private:
        sqlite3_stmt* statement_;
        int column_ = 0;
    };

    // Until UseLog, the file is only read, and closing it copies nothing into it.
    explicit Database(const QString& path);

    QString Path() const;
    QString LogPath() const { return LogPathOf(Path()); }
    static QString LogPathOf(const QString& path) { return path + "-wal"; }

    // Commits go to a write-ahead log, which the last connection to close copies into the database.
    void UseLog();
    // After a failure nothing is known of the log, and closing must not copy it into the books.
    void KeepLogOnClose();

    // From now on a commit only writes to the log, whose length in pages goes to `onCommit`. Syncing the log and
    // copying it into the database are then the caller's duties; see GroupCommit.
    void DeferSyncs(std::function<void(int logPages)> onCommit);
    // Copies the log into the database, and returns how many of its pages are there now (none while another
    // connection holds the log). Writers need not wait.
    int Checkpoint();

    // Whether the disk has refused a read or write, as one that is full or failing does. Other failures, such as a
    // broken constraint, concern only the operation that met them.
    bool HasFailedDisk() const { return failedDisk_; }
    // Whether that was a page that SQLite found damaged; the server stops for it as for a disk that fails.
    bool HasDamage() const { return damaged_; }

    // The two numbers in the file's header that say whose file it is and of which version.
    enum class HeaderField { ApplicationId, UserVersion };
    std::int64_t Header(HeaderField field);
    void SetHeader(HeaderField field, std::int64_t value);

    // The text of each statement prepared so far, for a look at their plans.
    std::vector<const char*> Statements() const;

    // Runs several statements that take no values, such as a schema.
    void RunScript(Sql script);
    // Lets statements call `function` by `name` on one text; it gives NULL for NULL. It must always give one text for
    // one text, because indexes and stored rows may keep what it gave.
    void DefineFunction(const char* name, QString (*function)(const QString&));

    // Returns the number of rows changed.
    int Execute(Sql sql, Values values = {});
    // Returns the new row's id.
    std::int64_t Insert(Sql sql, Values values);
    bool Exists(Sql sql, Values values);
    void ForEach(Sql sql, Values values, const std::function<void(Row&)>& visit);

    template <class Read>
    auto Select(Sql sql, Values values, Read read) {
        std::vector<std::invoke_result_t<Read, Row&>> rows;
        ForEach(sql, values, [&](Row& row) { rows.push_back(std::invoke(read, row)); });
        return rows;
    }

    template <class Read>
    auto SelectOne(Sql sql, Values values, Read read) {
        std::optional<std::invoke_result_t<Read, Row&>> found;
        ForEach(sql, values, [&](Row& row) { found = std::invoke(read, row); });
        return found;
    }

    // Keeps all that `work` writes, or none of it if anything throws. An inner call joins the outer one.
    template <class Work>
    auto Atomically(Work work) {
        if constexpr (std::is_void_v<std::invoke_result_t<Work>>) {
            RunTransaction(work);
        } else {
            std::optional<std::invoke_result_t<Work>> result;
            RunTransaction([&] { result.emplace(work()); });
            return std::move(*result);
        }
    }

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt* Prepared(Sql sql);
    void RunTransaction(const std::function<void()>& work);
    void Check(int status);

    std::function<void(int)> onCommit_;
    bool failedDisk_ = false;
    bool damaged_ = false;
    std::unique_ptr<sqlite3, Closer> connection_;
    std::unordered_map<const char*, std::unique_ptr<sqlite3_stmt, Closer>> statements_;
};

}  // namespace backend
