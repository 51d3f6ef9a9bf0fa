/*
 * Each test lays books in a temporary folder in a state that a start may find: another program's
 * file, books of the first schema, a log left by a crash, or a page overwritten on disk. Most of
 * them then call Store::OpenAtStart and compare the files with a snapshot from before, as a
 * refusal must throw and change nothing. Inner scopes close a Database or Store before its bytes
 * are read or edited, except in CrashedBooks, which copies the files of a store that is still
 * open.
 */
#include <gmock/gmock.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <map>

#include "backend/store/Schema.h"
#include "backend/store/Store.h"

namespace backend {
namespace {

// A file that cannot be opened gives the same empty bytes as an empty one, so only Files can tell
// whether a file exists.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Replaces bytes without changing the length, so a test damages content and never makes the file
// longer; the bound must hold for that.
void Overwrite(const QString& path, qint64 offset, const QByteArray& bytes) {
    QByteArray contents = Contents(path);
    ASSERT_LE(offset + bytes.size(), contents.size());
    Write(path, contents.replace(offset, bytes.size(), bytes));
}

// Every file in the folder with its contents, to show that a refusal touched none.
std::map<QString, QByteArray> Files(const QTemporaryDir& folder) {
    std::map<QString, QByteArray> files;
    for (const QString& name : QDir(folder.path()).entryList(QDir::Files))
        files[name] = Contents(folder.filePath(name));
    return files;
}

std::int64_t Count(Database& database, Sql sql) {
    return database.SelectOne(sql, {}, &Database::Row::Integer).value();
}

class BooksAtStart : public testing::Test {
protected:
    QString Books() const { return folder.filePath("books"); }

    const QTemporaryDir folder;
};

TEST_F(BooksAtStart, AFileOfAnotherProgramIsRefusedAndLeftAsItWas) {
    {
        Database other(Books());
        other.RunScript("CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('keep me')");
    }
    const auto before = Files(folder);
    EXPECT_THROW(Store::OpenAtStart(Books()), ForeignBooks);
    EXPECT_EQ(Files(folder), before) << "not one byte may change, nor a log appear beside it";

    // ForeignBooks is expected for a sound SQLite file with other tables. Plain text is not SQLite
    // at all, and there any StoreError will do.
    Write(Books(), "Dear diary, today I did not play cards.\n");
    EXPECT_THROW(Store::OpenAtStart(Books()), StoreError);
    EXPECT_EQ(Contents(Books()), "Dear diary, today I did not play cards.\n");
}

TEST_F(BooksAtStart, UnmarkedBooksOfTheFirstVersionAreUpgradedKeepingEveryRow) {
    {
        Database first(Books());
        first.UseLog();
        first.RunScript(kFirstSchema);
        first.RunScript(
            "INSERT INTO accounts (id, practice, user_name, referral_code, created_at) VALUES (7, 0, 'ann', 'A', 1);"
            "INSERT INTO balances VALUES (7, '900', 3);"
            "INSERT INTO withdrawals VALUES (7, 1, '100', '98765');"
            "INSERT INTO hands (id, room_name, room_type, game_type, joker_card, pot) VALUES (1, 'r', 't', 'g', '', "
            "9);");
        // SQLite gives 0 to a file that nobody marked, so the mark checked below can only come
        // from the upgrade.
        ASSERT_EQ(first.Header(Database::HeaderField::ApplicationId), 0);
    }

    Store store(Books());
    EXPECT_EQ(store.database.Header(Database::HeaderField::ApplicationId), kBooksMark);
    EXPECT_EQ(store.database.Header(Database::HeaderField::UserVersion), kBooksVersion);
    EXPECT_EQ(store.accounts.Find(7).value().userName, "ann");
    EXPECT_EQ(store.ledger.Balance(7), (Funds{Decimal(900), 3}));
    EXPECT_EQ(store.LastMobileNumber(7), "98765");
    EXPECT_EQ(Count(store.database, "SELECT count(*) FROM hands"), 1);
    EXPECT_TRUE(store.database.Exists("SELECT 1 FROM sqlite_master WHERE name = 'withdrawals_by_account'", {}));
}

// The books and their log as a crash leaves them, with the log holding most of them.
class CrashedBooks : public BooksAtStart {
protected:
    static constexpr int kAccounts = 40;

    // The copy is taken while the live store is open, since closing it would move the log into the
    // books. live is declared before store and so outlives it.
    void SetUp() override {
        const QTemporaryDir live;
        Store store(live.filePath("books"));
        for (int number = 0; number < kAccounts; ++number) store.OpenAccount({.userName = QString("p%1").arg(number)});
        for (const char* suffix : {"", "-wal"}) {
            ASSERT_TRUE(QFile::copy(live.filePath(QString("books") + suffix), Books() + suffix));
        }
    }

    QString Log() const { return Database::LogPathOf(Books()); }
};

TEST_F(CrashedBooks, ADamagedLogIsRefusedAndLeftAsItWas) {
    // The offsets below are 16, 32 + 24 + 100 = 156 and 32 + 3 * 4120 + 8 = 12400, the last being
    // in the header of the fourth frame. The log must therefore reach into a fourth frame, or
    // Overwrite fails.
    constexpr qint64 kHeader = 32;
    constexpr qint64 kFrame = 24 + 4096;
    const struct {
        const char* damage;
        qint64 offset;
    } cases[] = {
        {"its salt, which every frame repeats", 16},
        {"the first page that it holds", kHeader + 24 + 100},
        {"a frame's header amid the log", kHeader + 3 * kFrame + 8},
    };
    const QByteArray whole = Contents(Log());
    for (const auto& [damage, offset] : cases) {
        SCOPED_TRACE(damage);
        // Starts from the whole log again, so that each case has one damage only.
        Write(Log(), whole);
        Overwrite(Log(), offset, "\xde\xad");
        const auto before = Files(folder);
        EXPECT_THROW(Store::OpenAtStart(Books()), DamagedBooks);
        EXPECT_EQ(Files(folder), before);
    }
}

TEST_F(CrashedBooks, ALogWithoutItsBooksIsRefusedAndLeftAsItWas) {
    ASSERT_TRUE(QFile::remove(Books()));
    const auto before = Files(folder);
    EXPECT_THROW(Store::OpenAtStart(Books()), DamagedBooks);
    EXPECT_EQ(Files(folder), before);
}

TEST_F(CrashedBooks, ALogCutShortByAPowerCutKeepsWhatCameBefore) {
    QByteArray log = Contents(Log());
    // 1000 bytes are less than one frame of 4120, so only the last frame is torn and at most the
    // last of the 40 accounts may be missing.
    log.chop(1000);
    Write(Log(), log);
    const auto store = Store::OpenAtStart(Books());
    EXPECT_GE(Count(store->database, "SELECT count(*) FROM accounts"), kAccounts - 1);
    EXPECT_TRUE(store->ledger.Audit());
}

TEST_F(BooksAtStart, BooksWithADamagedPageAreRefusedAndLeftAsItWas) {
    std::int64_t page = 0;
    {
        Store store(Books());
        for (int number = 0; number < 200; ++number) store.OpenAccount({.userName = QString("p%1").arg(number)});
        // A line of a hand, of which SQLite's check reports a NULL that is not there.
        store.database.RunScript(
            "INSERT INTO hands VALUES (1, 'r', 't', 'g', '', '0');"
            "INSERT INTO hand_lines VALUES (1, 'n', 'p', 'c', 'f', 's', 'c', '0', '0', 0, 1, 0)");
        page = Count(store.database, "SELECT rootpage FROM sqlite_master WHERE name = 'entries'");
    }
    // A log left here could still hold a good copy of the page and hide the damage.
    ASSERT_FALSE(QFile::exists(Database::LogPathOf(Books()))) << "a clean close copies the log into the books";
    // SQLite numbers pages from 1, so page 5 would begin at 4 * 4096 = 16384.
    Overwrite(Books(), (page - 1) * 4096, QByteArray(16, '\xff'));

    const QByteArray before = Contents(Books());
    EXPECT_THROW(Store::OpenAtStart(Books()), DamagedBooks);
    EXPECT_EQ(Contents(Books()), before);
    EXPECT_EQ(Contents(Database::LogPathOf(Books())), "") << "nothing went into the log either";
}

}  // namespace
}  // namespace backend
