#include <gtest/gtest.h>

#include "Auditor.h"
#include "Punter.h"
#include "backend/dealer/Pacing.h"

// Most of a run would go into the sanitizer's notes on each allocation. To trace a report, override this in
// ASAN_OPTIONS.
extern "C" const char* __asan_default_options() {
    return "malloc_context_size=2:quarantine_size_mb=16";
}

namespace {

using namespace std::chrono_literals;

// Twenty shards make 20,000 hands. TEENPATTI_SEED moves them all on, to replay a failure or to look for new ones.
constexpr int kShards = 20;
constexpr int kHandsPerShard = 1000;

// The longest that an honest hand goes without a raised event, since stakes and answers travel as remote calls: a side
// show asked as the turn runs out, whose report, answer and comparison each come only at the dealer's deadline.
constexpr backend::Millis kLongestSilence = backend::pacing::kTurn + backend::pacing::kLateMove +
                                            backend::pacing::kStakeReport + backend::pacing::kSideShowBar +
                                            backend::pacing::kSideShowGrace + backend::pacing::kSideShowReport;

struct Setting {
    Punter::Venue venue;
    int people = 0;
};

const std::array<Setting, 10> kSettings{{
    {{.lobby = "normal_table1150", .boot = 50}, 3},
    {{.lobby = "normal_table115000", .boot = 5000}, 4},
    {{.lobby = "open_table11100Practice", .boot = 100}, 2},
    {{.lobby = "joker_table11100", .boot = 100}, 3},
    {{.lobby = "muflis_table11100", .boot = 100}, 3},
    {{.lobby = "ak47_table110", .boot = 100}, 2},
    {{.lobby = "hukum_table11100", .boot = 100}, 3},
    {{.lobby = "variation11500", .boot = 500}, 4},
    {{.lobby = "private_table11_300", .variation = "variation", .boot = 300}, 4},
    {{.lobby = "normal_table111000", .boot = 1000}, 8},
}};

class Simulation : public testing::Test {
public:
    explicit Simulation(int shard)
        : seed_(qEnvironmentVariableIntValue("TEENPATTI_SEED") + shard),
          setting_(kSettings[shard % kSettings.size()]) {}

private:
    void SetUp() override {
        // The server logs, and survives, whatever it did not foresee.
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtCriticalMsg) ADD_FAILURE() << text.toStdString();
        });
    }

    void TearDown() override {
        qInstallMessageHandler(nullptr);
        if (HasFailure())
            std::cout << "Replay with TEENPATTI_SEED=" << qEnvironmentVariableIntValue("TEENPATTI_SEED") << '\n';
    }

    void Gather() {
        Punter::Venue& venue = setting_.venue;
        for (int i = 0; i < setting_.people; ++i) {
            Punter& punter = punters_.emplace_back(link_, dice_, venue);
            const QString name = "punter" + QString::number(i);
            ASSERT_TRUE(venue.lobby.endsWith("Practice") ? punter.LogInForPractice(name) : punter.LogIn(name));
            punter.onWinners = [this, &punter] { auditor_.CheckPots(punter); };
        }
        if (venue.variation.isEmpty()) return;
        backend::PrivateTables& tables = link_.Server().Books().privateTables;
        const backend::PrivateTable table = tables.Create(punters_.front().UserId().toLongLong());
        ASSERT_TRUE(tables.Open(table, venue.boot));
        for (const Punter& punter : punters_) tables.Admit(table, punter.UserId().toLongLong());
        venue.room = table.Number();
    }

    void CheckClient(Punter& punter) {
        EXPECT_EQ(punter.complaints.join("; ").toStdString(), "") << "after hand " << auditor_.Hands();
        if (punter.Client().InRoom() && !punter.inBackground && punter.screen == TablePlayer::Screen::Hand) {
            EXPECT_LE(link_.Clock().Now() - punter.lastHeard, kLongestSilence) << "a hand stands still";
        }
    }

    void TestBody() override {
        Gather();
        while (auditor_.Hands() < kHandsPerShard && !HasFailure()) {
            link_.Advance(backend::Millis(dice_.Below(8000)));
            for (Punter& punter : punters_) {
                CheckClient(punter);
                punter.Stir();
            }
            if (auditor_.HasNewHand()) auditor_.CheckNewHands();
            ASSERT_LT(link_.Clock().Now(), kHandsPerShard * 5min) << "too few hands are played";
        }
        EXPECT_TRUE(link_.Server().Books().ledger.Audit());
        EXPECT_GT(auditor_.sidePots, 0);
    }

    static backend::ServerOptions Options() {
        backend::ServerOptions options = Link::TestOptions();
        // Otherwise most frames would be keep-alives.
        options.limits.pingAfter = 1h;
        options.limits.dropAfter = 2h;
        return options;
    }

    int seed_;
    Setting setting_;
    Link link_{static_cast<std::uint64_t>(seed_), Options()};
    backend::SeededRandom dice_{~static_cast<std::uint64_t>(seed_)};
    Auditor auditor_{link_.Server().Books()};
    std::list<Punter> punters_;
};

[[maybe_unused]] const bool kRegistered = [] {
    for (int shard = 0; shard < kShards; ++shard) {
        const std::string name = "Shard" + std::to_string(shard);
        testing::RegisterTest("Simulation", name.c_str(), nullptr, nullptr, __FILE__, __LINE__,
                              [shard] { return new Simulation(shard); });
    }
    return true;
}();

}  // namespace
