#include <QDeadlineTimer>
#include <QScopeGuard>
#include <QUrl>
#include <atomic>
#include <future>
#include <list>
#include <random>

#include <sqlite3.h>

#include "backend/net/SocketFixture.h"
#include "backend/store/Store.h"
#include "foundation/records/PhotonUserData.h"
#include "foundation/records/UserRecords.h"
#include "game/protocol/PhotonEventCodes.h"
#include "game/protocol/RemoteCalls.h"
#include "support/sockets/ServerProcess.h"

namespace {

using namespace std::chrono_literals;
using Codes = PhotonEventCodes;
using Faults = BusyServer;

constexpr auto kLobby = "normal_table1150Practice";
constexpr int kClockSpeed = 150;
// After which a server whose books have failed exits, whoever is still attached.
constexpr std::chrono::seconds kLetGoTime{5};

// Plays one blind stake a hand and then packs.
class Gambler : public SocketClient {
public:
    using SocketClient::SocketClient;

    // The settled hands that it has heard of at this table.
    JsonUtils::ActorPlayedHistory told;
    bool inHand = false;
    int dealt = 0;

    void OnRaisedEvent(const RaisedEvent& event) override {
        const QString content = event.content.Text();
        if (event.code == Codes::GAME_CARDS) {
            inHand = true;
            ++dealt;
        }
        if (event.code == Codes::TURN_EVENT) Move(Json::Read<PhotonUserData>(content));
        if (event.code == Codes::ACTOR_PLAYERED_HISTORY) {
            told = Json::Read<JsonUtils::ActorPlayedHistory>(content);
            inHand = false;
        }
    }

private:
    void Move(const PhotonUserData& turn) {
        if (turn.UserId != UserId()) return;
        if (turn.BlindCount > 0) {
            Client().RaiseEvent(Codes::USER_PACK_EVENT, Json::Write(turn));
        } else {
            Client().CallRemote(RemoteCalls::kPlayChaal, {turn.ChalValue.isEmpty() ? "50" : turn.ChalValue, 0});
        }
    }
};

class Casino {
public:
    static constexpr int kAtATable = 3;

    Casino(const QString& address, int tables) {
        for (int number = 0; number < tables * kAtATable; ++number) {
            EXPECT_TRUE(gamblers.emplace_back(address).LogInForPractice(QString("device-%1").arg(number)));
        }
    }

    bool SitDown() {
        int number = 0;
        return std::ranges::all_of(gamblers, [&](Gambler& gambler) {
            gambler.told = {};
            gambler.inHand = false;
            return gambler.JoinOrCreate(QString("table-%1").arg(number++ / kAtATable), kLobby);
        });
    }

    bool PlayUntil(const std::function<bool()>& done) {
        return SpinUntil([&] {
            for (Gambler& gambler : gamblers) gambler.Client().Dispatch();
            return done();
        });
    }

    int HandsTold() const {
        int hands = 0;
        for (const Gambler& gambler : gamblers) hands += gambler.told.GamePlayed;
        return hands;
    }

    std::list<Gambler> gamblers;
};

// Hands after `lastHand` were played since the gambler sat down. The books may hold one that it had yet to hear of.
void ExpectBooksAgree(backend::Store& books, const Gambler& gambler, std::int64_t lastHand) {
    const backend::AccountId id = gambler.UserId().toLongLong();
    Decimal expected = backend::Store::kOpeningFunds.chips;
    JsonUtils::ActorPlayedHistory found;
    books.database.ForEach("SELECT hand, bet, won FROM hand_lines WHERE account = ? ORDER BY hand", {id},
                           [&](backend::Database::Row& row) {
                               const bool recent = row.Integer() > lastHand;
                               const Decimal bet = row.Amount();
                               const Decimal won = row.Amount();
                               expected += won - bet;
                               if (!recent || found.GamePlayed == gambler.told.GamePlayed) return;
                               ++found.GamePlayed;
                               found.TotalBet += bet;
                               found.TotalWin += won;
                           });
    EXPECT_EQ(found.GamePlayed, gambler.told.GamePlayed) << "a settled hand is lost";
    EXPECT_EQ(found.TotalBet, gambler.told.TotalBet);
    EXPECT_EQ(found.TotalWin, gambler.told.TotalWin);
    EXPECT_EQ(books.ledger.Balance(id).chips, expected) << "only settled hands move chips";
}

TEST_F(Faults, AServerKilledDuringPlayKeepsEverySettledHandAndVoidsTheRest) {
    constexpr int kKills = 50;
    constexpr int kLongestPlayMs = 600;
    const QStringList arguments{"--listen",    "127.0.0.1:0",   "--data-dir",
                                folder.path(), "--clock-speed", QString::number(kClockSpeed)};
    std::optional<ServerProcess> process(arguments);
    Casino casino(process->Address(), 2);
    std::mt19937 random(1);
    std::int64_t lastHand = 0;
    int handsCutShort = 0;

    for (int kill = 1; kill <= kKills && !HasFailure(); ++kill) {
        SCOPED_TRACE(kill);
        ASSERT_TRUE(casino.SitDown());
        // Every other kill follows hard on the news of a settlement, where a commit that came too late would show.
        const QDeadlineTimer moment(std::uniform_int_distribution(0, kLongestPlayMs)(random));
        ASSERT_TRUE(casino.PlayUntil([&] { return kill % 2 ? casino.HandsTold() > 0 : moment.hasExpired(); }));
        process->Kill();
        EXPECT_EQ(process->Output().count('\n'), 1) << process->Output().toStdString();
        for (Gambler& gambler : casino.gamblers) {
            ASSERT_TRUE(gambler.Await([&] { return !gambler.Client().IsConnected(); }));
            handsCutShort += gambler.inHand;
        }

        // The server opens the books first, so that the recovery is its own.
        process.emplace(arguments);
        backend::Store books(folder.filePath("teenpatti.sqlite"));
        EXPECT_TRUE(books.ledger.Audit());
        for (Gambler& gambler : casino.gamblers) {
            ExpectBooksAgree(books, gambler, lastHand);
            gambler.Client().Settings().serverAddress = "ws://" + process->Address();
            ASSERT_TRUE(gambler.Connect());
            EXPECT_EQ(gambler.Client().UserId(), gambler.UserId());
        }
        lastHand = *books.database.SelectOne("SELECT max(id) FROM hands", {}, &backend::Database::Row::Integer);
    }
    EXPECT_GT(handsCutShort, 0);
}

TEST_F(Faults, ASlowDiskHoldsBackTheNewsOfASettlementAndNothingElse) {
    std::atomic<bool> slow = false;
    std::atomic<bool> syncing = false;
    backend::HostOptions options = Options();
    options.clockSpeed = kClockSpeed;
    options.beforeSync = [&] {
        syncing = slow.load();
        slow.wait(true);
    };
    const auto release = [&] {
        slow = false;
        slow.notify_all();
    };
    const auto stop = qScopeGuard([&] {
        release();
        server.reset();
    });
    Host(options);
    Casino casino(server->Address(), 1);

    slow = true;
    ASSERT_TRUE(casino.SitDown() && casino.PlayUntil([&] { return syncing.load(); }));
    EXPECT_TRUE(HonestTablePlaysOn());
    casino.PlayUntil([] { return true; });
    EXPECT_EQ(casino.HandsTold(), 0);

    release();
    EXPECT_TRUE(casino.PlayUntil([&] { return casino.HandsTold() > 0; }));
}

// While it lives, SQLite's writes in this process fail as they do on a full disk whenever `full` is set.
class FullDisk {
public:
    FullDisk() {
        write_ = vfs_->xGetSystemCall(vfs_, "pwrite64");
        const auto failing = reinterpret_cast<sqlite3_syscall_ptr>(&WriteUnlessFull);
        if (!write_ || vfs_->xSetSystemCall(vfs_, "pwrite64", failing) != SQLITE_OK) ADD_FAILURE() << "no write";
    }
    ~FullDisk() { vfs_->xSetSystemCall(vfs_, "pwrite64", nullptr); }

    static inline std::atomic<bool> full = false;

private:
    static ssize_t WriteUnlessFull(int descriptor, const void* bytes, size_t size, off64_t offset) {
        if (full) {
            errno = ENOSPC;
            return -1;
        }
        return reinterpret_cast<decltype(&WriteUnlessFull)>(write_)(descriptor, bytes, size, offset);
    }

    static inline sqlite3_syscall_ptr write_ = nullptr;
    sqlite3_vfs* vfs_ = sqlite3_vfs_find(nullptr);
};

// Reports why a hosted server's books failed, which stopped it.
class FailedBooks {
public:
    explicit FailedBooks(backend::HostOptions& options) {
        options.onBooksFailed = [reported = reported_](const QString& reason) { reported->set_value(reason); };
    }

    std::optional<QString> Reason() {
        std::future<QString> reason = reported_->get_future();
        if (reason.wait_for(std::chrono::seconds(10)) != std::future_status::ready) return {};
        return reason.get();
    }

private:
    std::shared_ptr<std::promise<QString>> reported_ = std::make_shared<std::promise<QString>>();
};

bool ToldOfTheStop(const ScriptedClient& client) {
    return std::ranges::any_of(client.errors, [](const RoomError& error) {
        return error.code == RoomErrorCode::ServerFault && error.message.contains("stopped");
    });
}

// Every client, gamblers and bystanders, heard why before its connection closed, the port is shut, and of the hands
// dealt only the one in play when the disk failed is void.
void ExpectStoppedBeforeDealingAgain(
    FailedBooks& failed, Casino& casino, std::initializer_list<SocketClient*> bystanders, const QString& address,
    const std::function<void()>& step = [] {}) {
    ASSERT_TRUE(casino.PlayUntil([&] {
        step();
        return std::ranges::none_of(casino.gamblers, [](Gambler& gambler) { return gambler.Client().IsConnected(); });
    }));
    EXPECT_THAT(failed.Reason().value_or("").toStdString(), testing::HasSubstr("can no longer save"));
    for (const Gambler& gambler : casino.gamblers) {
        EXPECT_TRUE(ToldOfTheStop(gambler));
        EXPECT_LE(gambler.dealt - gambler.told.GamePlayed, 1) << "only the hand in play when the disk broke is void";
    }
    for (SocketClient* bystander : bystanders) {
        EXPECT_TRUE(bystander->Await([&] { return !bystander->Client().IsConnected(); }));
        EXPECT_TRUE(ToldOfTheStop(*bystander));
    }
    EXPECT_FALSE(SocketClient(address).Connect()) << "nobody else is let in";
}

// With `unheardOf`, each gambler has exactly that many settled hands in the books that it was never told of.
void ExpectBooksAgreeWith(const QTemporaryDir& folder, const Casino& casino,
                          std::optional<std::int64_t> unheardOf = std::nullopt) {
    backend::Store books(folder.filePath("teenpatti.sqlite"));
    EXPECT_TRUE(books.ledger.Audit());
    for (const Gambler& gambler : casino.gamblers) {
        ExpectBooksAgree(books, gambler, 0);
        if (!unheardOf) continue;
        EXPECT_EQ(books.database.SelectOne("SELECT count(*) FROM hand_lines WHERE account = ?",
                                           {gambler.UserId().toLongLong()}, &backend::Database::Row::Integer),
                  gambler.told.GamePlayed + *unheardOf);
    }
}

TEST_F(Faults, AFailedSyncStopsTheServerBeforeItDealsAgainAndTellsEveryClient) {
    const auto broken = std::make_shared<std::atomic<bool>>(false);
    backend::HostOptions options = Options();
    options.clockSpeed = kClockSpeed;
    options.beforeSync = [broken] {
        if (*broken) throw std::runtime_error("the disk is gone");
    };
    FailedBooks failed(options);
    Host(options);
    Casino casino(server->Address(), 1);
    ASSERT_TRUE(casino.SitDown() && casino.PlayUntil([&] { return casino.HandsTold() > 0; }));

    *broken = true;
    SocketClient newcomer(server->Address());
    EXPECT_FALSE(newcomer.LogIn("asha")) << "no answer that the books may not hold";
    ExpectStoppedBeforeDealingAgain(failed, casino, {&*talker, &*listener}, server->Address());
    server.reset();
    ExpectBooksAgreeWith(folder, casino);
}

// No client is dropped while the test holds the clock or the server's thread.
backend::HostOptions Stepped(backend::HostOptions options) {
    options.clockSpeed = backend::HostOptions::kSteppedClock;
    options.server.limits.dropAfter = std::chrono::hours(1);
    return options;
}

bool PlayAHand(Casino& casino, const std::function<void()>& step) {
    return casino.SitDown() && casino.PlayUntil([&] {
        step();
        return casino.HandsTold() > 0;
    });
}

// Lets a thread wait for a line that another one logs.
class AwaitedLog {
public:
    explicit AwaitedLog(const char* text) {
        text_ = text;
        seen_ = false;
        previous_ = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& line) {
            if (line.contains(text_)) {
                seen_ = true;
                seen_.notify_all();
            }
            previous_(type, context, line);
        });
    }
    ~AwaitedLog() { qInstallMessageHandler(previous_); }

    void Await() const { seen_.wait(false); }

private:
    static inline const char* text_ = nullptr;
    static inline std::atomic<bool> seen_ = false;
    static inline QtMessageHandler previous_ = nullptr;
};

// A settlement's sync is held until the next deal, which breaks it and waits until the disk's thread has given up;
// every timer that falls due after that deal must find the books failed.
TEST_F(Faults, AFailedSyncIsSeenBeforeTheTimersThatFellDueMeanwhile) {
    const AwaitedLog failedSync("the disk is gone");
    std::atomic<bool> broken = false;
    std::atomic<bool> syncing = false;
    std::atomic<bool> go = false;
    std::atomic<bool> armed = false;
    int dealsAfterTheFailure = -1;
    backend::HostOptions options = Stepped(Options());
    options.beforeSync = [&] {
        if (!broken) return;
        syncing = true;
        go.wait(false);
        throw std::runtime_error("the disk is gone");
    };
    options.server.dealer.topCards = [&] {
        if (dealsAfterTheFailure >= 0) ++dealsAfterTheFailure;
        if (armed && dealsAfterTheFailure < 0) {
            go = true;
            go.notify_all();
            failedSync.Await();
            dealsAfterTheFailure = 0;
        }
        return backend::Deck();
    };
    const auto released = qScopeGuard([&] {
        go = true;
        go.notify_all();
        server.reset();
    });
    FailedBooks failed(options);
    Host(options);
    const auto step = [&] { server->Advance(100ms); };
    Casino casino(server->Address(), 1);
    ASSERT_TRUE(PlayAHand(casino, step));

    broken = true;
    ASSERT_TRUE(casino.PlayUntil([&] {
        step();
        return syncing.load();
    }));
    armed = true;
    server->Advance(std::chrono::minutes(10));
    EXPECT_EQ(dealsAfterTheFailure, 0);
    ExpectStoppedBeforeDealingAgain(failed, casino, {&*talker, &*listener}, server->Address());
    server.reset();

    // The settlement whose sync failed stands, as the disk kept it, though nobody heard of it; the hand dealt
    // after it is void.
    ExpectBooksAgreeWith(folder, casino, 1);
}

TEST_F(Faults, AFullDiskStopsTheServerBeforeItDealsAgain) {
    const FullDisk disk;
    // Before the disk is mended, no write of the server's may be under way.
    const auto mended = qScopeGuard([&] {
        server.reset();
        FullDisk::full = false;
    });
    backend::HostOptions options = Stepped(Options());
    FailedBooks failed(options);
    Host(options);
    const auto step = [&] { server->Advance(100ms); };
    Casino casino(server->Address(), 1);
    ASSERT_TRUE(PlayAHand(casino, step));

    // Once a hand is settled, so that what the disk refuses is the next settlement.
    FullDisk::full = true;
    ExpectStoppedBeforeDealingAgain(failed, casino, {&*talker, &*listener}, server->Address(), step);
    server.reset();
    FullDisk::full = false;
    // The settlement that the disk refused is void.
    ExpectBooksAgreeWith(folder, casino, 0);
}

// Once the file that `trigger` names exists, the preloaded library breaks the disk, and the server logs `cause`.
void ExpectTheProgramExitsWithAFailure(const QTemporaryDir& folder, const char* trigger, const char* cause) {
    const QString broken = folder.filePath("broken");
    const QByteArray sanitizer = qgetenv("ASAN_OPTIONS");
    qputenv("LD_PRELOAD", FAILING_DISK);
    // The preloaded library comes before the sanitizer's, which is harmless here.
    qputenv("ASAN_OPTIONS", sanitizer + (sanitizer.isEmpty() ? "" : ":") + "verify_asan_link_order=0");
    qputenv(trigger, broken.toLocal8Bit());
    ServerProcess process({"--listen", "127.0.0.1:0", "--data-dir", folder.filePath("books"), "--clock-speed",
                           QString::number(kClockSpeed)});
    qunsetenv("LD_PRELOAD");
    qunsetenv(trigger);
    sanitizer.isNull() ? qunsetenv("ASAN_OPTIONS") : qputenv("ASAN_OPTIONS", sanitizer);
    ASSERT_FALSE(process.Address().isEmpty()) << process.Output().toStdString();

    Casino casino(process.Address(), 1);
    ASSERT_TRUE(casino.SitDown() && casino.PlayUntil([&] { return casino.HandsTold() > 0; }));
    const int port = QUrl("ws://" + process.Address()).port();
    // It answers nothing, not even the farewell's close, so the stop waits for it as long as it may.
    RawSocket deaf(port);
    ASSERT_TRUE(deaf.Sit("deaf", kLobby));
    RawSocket late(port);
    ASSERT_TRUE(QFile(broken).open(QIODevice::WriteOnly));
    ASSERT_TRUE(casino.PlayUntil([&] {
        return std::ranges::none_of(casino.gamblers, [](Gambler& gambler) { return gambler.Client().IsConnected(); });
    }));
    for (const Gambler& gambler : casino.gamblers) EXPECT_LE(gambler.dealt - gambler.told.GamePlayed, 1);

    // An upgrade after the farewell is refused, or told of the stop, and let go either way.
    late.Write(RawSocket::kUpgrade);
    const QByteArray answer = late.ReadUntil("stopped");
    EXPECT_TRUE(!answer.contains(" 101 ") || answer.contains("\"code\":12")) << answer.toStdString();
    EXPECT_TRUE(late.Finish());
    EXPECT_EQ(process.AwaitExit(kLetGoTime), EXIT_FAILURE);
    EXPECT_THAT(process.Output().toStdString(), testing::HasSubstr(cause));
    EXPECT_THAT(process.Output().toStdString(), testing::HasSubstr("teenpatti-server: The server has stopped"));
}

TEST_F(Faults, TheServerProgramExitsWithAFailureOnceItsBooksCannotBeSynced) {
    ExpectTheProgramExitsWithAFailure(folder, "BREAK_SYNC_WHEN", "A sync failed");
}

TEST_F(Faults, TheServerProgramExitsWithAFailureOnAFullDisk) {
    ExpectTheProgramExitsWithAFailure(folder, "FILL_DISK_WHEN", "The disk refused a write");
}

}  // namespace
