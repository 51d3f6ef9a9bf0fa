#include "backend/store/GroupCommit.h"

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
        store.accounts.SaveUpload(id, QByteArray((1 << 20) + number, static_cast<char>(number)));
        const GroupCommit::Ticket ticket = commits.Current();
        commits.EndStep();
        return ticket;
    };

    GroupCommit::Ticket earlier = upload(0);
    for (int number = 1; number <= kUploads; ++number) {
        disk.work();
        const GroupCommit::Ticket later = upload(number);
        std::exchange(disk.done, {})();
        ASSERT_TRUE(commits.IsDurable(std::exchange(earlier, later)));
        ASSERT_FALSE(commits.IsDurable(later)) << "it came after the sync";
    }

    EXPECT_LT(QFileInfo(store.database.LogPath()).size(), 150 << 20);
    Store reader(folder.filePath("books"));
    EXPECT_EQ(reader.accounts.FindUpload(reader.accounts.Find(id).value().picture).value().size(),
              (1 << 20) + kUploads);
}

}  // namespace
}  // namespace backend
