/*
 * HeldDisk keeps the jobs that GroupCommit hands it until a test runs them, so a test decides what
 * happens between a sync and its completion. A step writes through the store, ends with EndStep,
 * and becomes durable once the job's work and then its done have run. The Commits fixture adds a
 * Scheduler for the periodic copying of the log into the books, and can count the accounts that
 * the books hold without their log.
 */
#include "backend/store/GroupCommit.h"

#include <gmock/gmock.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "backend/store/Store.h"

namespace backend {
namespace {

struct HeldDisk final : Executor {
    void Run(std::function<void()> newWork, std::function<void()> newDone) override {
        work = std::move(newWork);
        done = std::move(newDone);
    }

    std::function<void()> work;
    std::function<void()> done;
};

TEST(GroupCommit, TheLogStaysBoundedUnderCommitsThatNeverPauseAndLosesNothing) {
    constexpr int kUploads = 200;
    const QTemporaryDir folder;
    Store store(folder.filePath("books"));
    const AccountId id = store.OpenAccount({}).id;
    HeldDisk disk;
    GroupCommit commits(store.database, disk);
    // Each is a megabyte of new pages.
    const auto upload = [&](int number) {
        // The sizes differ by number, so the reader below can tell the last upload from the
        // others.
        store.accounts.SaveUpload(id, QByteArray((1 << 20) + number, static_cast<char>(number)));
        const GroupCommit::Ticket ticket = commits.Current();
        commits.EndStep();
        return ticket;
    };

    GroupCommit::Ticket earlier = upload(0);
    // Each upload lands between work and done of the sync before it, so that sync covers earlier
    // but not later. done is moved out before it is called because it may hand over the next job,
    // and Run would then replace the function while it executes.
    for (int number = 1; number <= kUploads; ++number) {
        disk.work();
        const GroupCommit::Ticket later = upload(number);
        std::exchange(disk.done, {})();
        ASSERT_TRUE(commits.IsDurable(std::exchange(earlier, later)));
        ASSERT_FALSE(commits.IsDurable(later)) << "it came after the sync";
    }

    // 201 uploads of a megabyte or more went in, so a log that only ever grew would be over this
    // bound.
    EXPECT_LT(QFileInfo(store.database.LogPath()).size(), 150 << 20);
    Store reader(folder.filePath("books"));
    EXPECT_EQ(reader.accounts.FindUpload(reader.accounts.Find(id).value().picture).value().size(),
              (1 << 20) + kUploads);
}

// Books on a file with their commits on a disk that the test runs by hand.
class Commits : public testing::Test {
protected:
    // Runs the job that is under way.
    void Sync() {
        ASSERT_TRUE(disk.work);
        std::exchange(disk.work, {})();
        std::exchange(disk.done, {})();
    }

    // What the books hold without their log, as a log that was lost would leave them.
    std::int64_t AccountsWithoutTheLog() {
        // The copy goes to a folder of its own so that no log lies beside it when it is opened.
        const QTemporaryDir elsewhere;
        EXPECT_TRUE(QFile::copy(books, elsewhere.filePath("books")));
        return Store(elsewhere.filePath("books"))
            .database.SelectOne("SELECT count(*) FROM accounts", {}, &Database::Row::Integer)
            .value();
    }

    const QTemporaryDir folder;
    const QString books = folder.filePath("books");
    // Optional, like commits, so that a test can close them early: commits first, as it uses the
    // store's database.
    std::optional<Store> store{books};
    HeldDisk disk;
    std::optional<GroupCommit> commits{std::in_place, store->database, disk};
    Scheduler scheduler{QDateTime::currentDateTimeUtc()};
};

TEST_F(Commits, TheLogIsCopiedIntoTheBooksWithinAPeriodAndAtAStop) {
    using namespace std::chrono_literals;
    commits->CheckpointEvery(scheduler, 1s);
    store->OpenAccount({});
    commits->EndStep();
    Sync();
    scheduler.AdvanceTo(999ms);
    EXPECT_FALSE(disk.work);
    EXPECT_EQ(AccountsWithoutTheLog(), 0) << "the books lie in the log for now";

    scheduler.AdvanceTo(1s);
    Sync();
    EXPECT_EQ(AccountsWithoutTheLog(), 1);

    store->OpenAccount({});
    commits->EndStep();
    Sync();
    commits.reset();
    store.reset();
    EXPECT_FALSE(QFile::exists(Database::LogPathOf(books)));
    EXPECT_EQ(AccountsWithoutTheLog(), 2);
}

TEST_F(Commits, ADamagedPageMetInPlayStopsTheBooksAndIsNamedSo) {
    // The message handler is a plain function pointer and its lambda can capture nothing, so the
    // text has to be static.
    static QString logged;
    const auto previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& line) { logged += line + '\n'; });
    const std::int64_t page =
        store->database
            .SelectOne("SELECT rootpage FROM sqlite_master WHERE name = 'accounts'", {}, &Database::Row::Integer)
            .value();
    store->OpenAccount({});
    commits->EndStep();
    Sync();
    // Into the books themselves, and out of the memory that has the page.
    ASSERT_GT(store->database.Checkpoint(), 0);
    QFile file(books);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.seek((page - 1) * 4096));
    file.write(QByteArray(16, '\xff'));
    file.close();
    store->database.RunScript("PRAGMA shrink_memory");

    EXPECT_THROW(store->accounts.Find(1), DamagedBooks);
    commits->EndStep();
    qInstallMessageHandler(previous);
    EXPECT_TRUE(commits->HaveBooksFailed());
    EXPECT_THAT(logged.toStdString(), testing::HasSubstr("The books are damaged"));
    commits.reset();
    store.reset();
    EXPECT_TRUE(QFile::exists(Database::LogPathOf(books))) << "nothing is copied into damaged books";
}

}  // namespace
}  // namespace backend
