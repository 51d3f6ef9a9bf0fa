/*
 * Checks how preferences and secrets are kept on disk, each test in a temporary folder of its own.
 * Stores are opened again on the same path to show that values come from the file and not from
 * memory. The last test forks a child that saves without pause, kills it at varied moments and
 * examines what it left behind.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QTemporaryDir>
#include <csignal>
#include <thread>

#include "platform/services/CredentialStore.h"
#include "platform/services/PreferenceStore.h"
#include "platform/services/PrivateFiles.h"
#include "support/stage/Stage.h"

namespace {

class Storage : public Stage {
protected:
    static bool IsOwnerOnly(const QString& path) {
        return !(QFile::permissions(path) &
                 (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther));
    }

    QTemporaryDir folder_;
    // Built from folder_, so it has to be declared after it.
    QString path_ = folder_.filePath("preferences.json");
};

using Faults = Storage;

TEST_F(Storage, PreferencesComeBackWithTheirKinds) {
    PreferenceStore store(path_);
    store.SetString("", "under the empty key");
    store.SetString("name", "આશા");
    store.SetInt("sound", 0);
    store.SetInt("gone", 1);
    store.DeleteKey("gone");
    ASSERT_TRUE(store.Save());

    const PreferenceStore reopened(path_);
    EXPECT_EQ(reopened.GetString(""), "under the empty key");
    EXPECT_EQ(reopened.GetString("name"), "આશા");
    // The default of 1 tells a stored 0 from a missing key. On the next line a string read as an
    // int gives the default too.
    EXPECT_EQ(reopened.GetInt("sound", 1), 0);
    EXPECT_EQ(reopened.GetInt("name", 7), 7);
    EXPECT_FALSE(reopened.HasKey("gone"));
    EXPECT_TRUE(IsOwnerOnly(path_));
}

TEST_F(Storage, OnlyAChangeIsWrittenAndAFailedWriteIsTriedAgain) {
    PreferenceStore store(path_);
    store.SetInt("sound", 1);
    ASSERT_TRUE(store.Save());
    // With the folder gone any write fails, so a Save that succeeds after setting the same value
    // shows that nothing was written.
    QDir(folder_.path()).removeRecursively();

    store.SetInt("sound", 1);
    EXPECT_TRUE(store.Save());

    ExpectProblem("Cannot save the preferences");
    store.SetInt("sound", 0);
    EXPECT_FALSE(store.Save());
    ASSERT_TRUE(MakePrivateFolder(folder_.path()));
    // No value is set again after the failure: the store still has to know that 0 is unsaved.
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(PreferenceStore(path_).GetInt("sound", 1), 0);
}

TEST_F(Storage, DamagedPreferencesAreSetAside) {
    ExpectProblem("damaged");
    // Text cut off in the middle, an empty file, and valid JSON that is not an object. All three
    // are moved aside byte for byte, each replacing the one before.
    for (const QByteArray damaged : {"{\"name\": \"as", "", "[1]"}) {
        ASSERT_TRUE(WritePrivateFile(path_, damaged));
        EXPECT_FALSE(PreferenceStore(path_).HasKey("name"));
        EXPECT_EQ(ReadWholeFile(path_ + ".damaged"), damaged);
        EXPECT_FALSE(QFile::exists(path_));
    }
}

TEST_F(Storage, SecretsWithoutAKeychainLieInAnOwnerOnlyFileOfTheirDataFolder) {
    const auto open = [](const QTemporaryDir& folder) {
        return std::make_unique<CredentialStore>(folder.path(), CredentialStore::Keychain::kAvoid);
    };
    open(folder_)->Store("Password", "secret");
    EXPECT_EQ(open(folder_)->Read("Password"), "secret");
    // The temporary folder lives until the end of the whole expression, so the store reads from a
    // folder that exists but holds no secret.
    EXPECT_EQ(open(QTemporaryDir())->Read("Password"), "");
    EXPECT_TRUE(IsOwnerOnly(folder_.filePath("credentials.json")));

    open(folder_)->Delete("Password");
    EXPECT_EQ(open(folder_)->Read("Password"), "");
}

// Each save holds its number twice, around enough text to take several writes. Finished saves are told to `report`.
[[noreturn]] void SaveForEver(const QString& path, int report) {
    PreferenceStore store(path);
    // Goes on from the number the previous child left, so the numbers keep rising over all the
    // rounds.
    for (int number = store.GetInt("first") + 1;; ++number) {
        store.SetInt("first", number);
        store.SetString("ballast", QString(100'000, 'x'));
        store.SetInt("last", number);
        // _exit skips the exit handlers and buffered output that the forked child inherited from
        // the test process.
        if (!store.Save() || write(report, &number, sizeof number) < 0) _exit(EXIT_FAILURE);
    }
}

TEST_F(Faults, AKillWhileSavingLeavesTheOldOrTheNewPreferences) {
    // The fixed seed gives the same series of delays on every run.
    std::mt19937 random(1);
    for (int kills = 0; kills < 50; ++kills) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) SaveForEver(path_, ends[1]);
        // The parent must drop its copy of the writing end, or the loop that drains the pipe would
        // never see its end once the child is dead.
        close(ends[1]);

        int reported = 0;
        // Blocks until the first save is reported, so that the kill finds a complete file. If the
        // child exits early, read returns 0.
        const bool saved = read(ends[0], &reported, sizeof reported) > 0;
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20'000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(ends[0], &reported, sizeof reported) > 0) continue;
        close(ends[0]);
        // Asserted only now, so that a failure leaves no child running and no pipe open.
        ASSERT_TRUE(saved);

        const PreferenceStore store(path_);
        // The child may die between saving and reporting: with 7 as the last report, the file
        // holds 7 or already 8. Equal first and last numbers then show that the file is not a
        // mixture of two saves.
        ASSERT_THAT(store.GetInt("first"), testing::AnyOf(reported, reported + 1));
        ASSERT_EQ(store.GetInt("last"), store.GetInt("first"));
    }
}

}  // namespace
