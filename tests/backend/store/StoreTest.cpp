/*
 * The tests drive a whole Store, in memory where that is enough and in a temporary folder where a
 * restart, an upgrade or query plans matter. The Books fixture opens two cash players and a
 * practice account, runs the store on a clock that tests move by adding to now, and audits the
 * ledger after each test, so a refused operation must leave the sums right too. Chips that one
 * escrow holds are not available to other escrows, gifts or withdrawals. StorePlans runs the
 * queries of play and then asks SQLite how it would execute them.
 */
#include "backend/store/Store.h"

#include "backend/store/Schema.h"

#include <gmock/gmock.h>

#include <sqlite3.h>

#include <QTemporaryDir>
#include <set>

#include "support/link/Career.h"

namespace backend {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Books : public testing::Test {
protected:
    void TearDown() override { EXPECT_TRUE(store.ledger.Audit()); }

    std::string Chips(AccountId account) { return store.ledger.Balance(account).chips.ToString().toStdString(); }

    // Ann beats Bob, who used a hammer, and a bot.
    HandRecord Hand(const QString& room = "room") const {
        // The bets 400 + 300 + 200 make up the pot of 900 that Ann wins. From opening funds of
        // 50000 chips and 45 hammers she ends at 50000 - 400 + 900 = 50500, and Bob at 49700 with
        // 45 - 15 = 30 hammers.
        return {.roomName = room,
                .pot = Decimal(900),
                .lines = {{.account = ann, .cards = "3_14,2_14,1_14", .bet = Decimal(400), .won = Decimal(900)},
                          {.account = bob, .status = "Pack", .bet = Decimal(300), .hammersSpent = 15},
                          {.account = kHouse, .name = "Bot", .bet = Decimal(200)}}};
    }

    static constexpr Timestamp kDay = 24 * 60 * 60;

    // Plays until an account is no longer young, so that the limits on free chips do not get in
    // the way of what a test checks.
    void Season(AccountId player) { PlayHands(store, player, FreeChips::kHandsOfYouth); }

    // Declared before store, whose clock reads it and may do so while the accounts below are
    // opened.
    Timestamp now = 1'700'000'000;
    Store store{Store::kInMemory, [this] { return now; }};
    Escrow escrow{store.ledger};
    const AccountId ann = store.OpenAccount({.userName = "ann"}).id;
    const AccountId bob = store.OpenAccount({.userName = "bob"}).id;
    const AccountId learner = store.OpenAccount({.practice = true}, "device").id;
};

TEST_F(Books, AHandMovesChipsAndHammersAndIsRememberedForItsPlayersOnly) {
    const auto first = store.hands.Settle(Hand("one"), escrow);
    EXPECT_EQ(Chips(ann), "50500");
    EXPECT_EQ(store.ledger.Balance(bob), (Funds{Decimal(49'700), 30}));

    const auto second = store.hands.Settle(Hand("two"), escrow);
    EXPECT_THAT(store.hands.IdsOf(ann), ElementsAre(second, first));
    EXPECT_THAT(store.hands.IdsOf(ann, "one"), ElementsAre(first));
    // Bob may see the winner's line, while learner, who has no line in the hand, finds nothing.
    EXPECT_EQ(store.hands.Find(first, bob).value().lines.at(0).cards, "3_14,2_14,1_14");
    EXPECT_FALSE(store.hands.Find(first, learner));
}

TEST_F(Books, AHandThatDoesNotBalanceOrOverdrawsIsVoid) {
    // Winnings of 901 from a pot of 900 break the balance, and 60 hammers exceed the 45 that Bob
    // has.
    HandRecord unbalanced = Hand();
    unbalanced.lines[0].won = Decimal(901);
    HandRecord overdrawn = Hand();
    overdrawn.lines[1].hammersSpent = 60;

    for (const HandRecord& hand : {unbalanced, overdrawn}) EXPECT_THROW(store.hands.Settle(hand, escrow), StoreError);
    EXPECT_EQ(Chips(ann), "50000");
    EXPECT_THAT(store.hands.IdsOf(ann), IsEmpty());
    EXPECT_FALSE(store.database.HasFailedDisk()) << "a refused write concerns that operation only";
}

TEST_F(Books, AWriteThatTheBooksHaveNoRoomForFailsTheDisk) {
    // The books may not grow, so SQLite reports them full as it does on a full disk.
    store.database.RunScript("PRAGMA max_page_count = 1");
    // A megabyte needs new pages whatever the present size, and SQLite does not set the limit
    // below that size. Unlike the void hands above, this failure marks the disk as failed.
    EXPECT_THROW(store.accounts.SaveUpload(ann, QByteArray(1 << 20, 'x')), StoreError);
    EXPECT_TRUE(store.database.HasFailedDisk());
}

TEST_F(Books, ChipsInAPotCanBeNeitherWithdrawnNorGivenAway) {
    Season(ann);
    {
        // Of Ann's 50000 the pot holds 49000, which leaves 1000: 1001 is refused to another
        // escrow, a withdrawal and a gift alike, and a gift of 1000 passes. The end of the scope
        // releases the pot, so the remaining 49000 can then be withdrawn.
        Escrow pot(store.ledger);
        ASSERT_TRUE(pot.Hold(ann, {Decimal(49'000)}));
        EXPECT_FALSE(escrow.Hold(ann, {Decimal(1'001)}));
        EXPECT_FALSE(store.Withdraw(ann, Decimal(1'001), ""));
        EXPECT_EQ(store.GiveChips(ann, bob, Decimal(1'001)), Gift::NotAvailable);
        EXPECT_EQ(store.GiveChips(ann, bob, Decimal(1'000)), Gift::Given);
    }
    EXPECT_TRUE(store.Withdraw(ann, Decimal(49'000), ""));
    EXPECT_EQ(Chips(ann), "0");
}

TEST_F(Books, AGiftIsAWholePositiveAmountBetweenTwoPlayersOfOneMode) {
    // In turn: nothing, a negative amount, a fraction, a gift to oneself, to a practice account,
    // to the house and to an unknown account, and more than Ann has.
    const std::pair<AccountId, const char*> refused[] = {
        {bob, "0"},     {bob, "-5"},   {bob, "0.5"}, {ann, "5"},
        {learner, "5"}, {kHouse, "5"}, {99, "5"},    {bob, "79228162514264337593543950335"}};
    Season(ann);
    for (const auto& [to, chips] : refused) {
        EXPECT_EQ(store.GiveChips(ann, to, Decimal::Parse(chips)), Gift::NotAvailable) << chips;
    }
    EXPECT_EQ(store.GiveChips(ann, bob, Decimal::Parse("5.00")), Gift::Given);
    EXPECT_EQ(Chips(bob), "50005");
}

TEST_F(Books, FreeChipsStayUntilAnAccountHasPlayedAndThenReachOnePlayerByADailyAllowance) {
    const AccountId carl = store.OpenAccount({.userName = "carl"}).id;
    const AccountId dora = store.OpenAccount({.userName = "dora"}).id;
    PlayHands(store, ann, FreeChips::kHandsBeforeGiving - 1);
    EXPECT_EQ(store.GiveChips(ann, bob, Decimal(5)), Gift::GiverTooNew);
    PlayHands(store, ann, 1);
    PlayHands(store, carl, FreeChips::kHandsOfYouth - 1);

    // Bob may take 20000 a day from young accounts together: 15000 from Ann leaves 5000, so 5001
    // from Carl is too much for him though not for Dora, and 5000 fills the day. He then has 50000
    // + 20000 = 70000.
    EXPECT_EQ(store.GiveChips(ann, bob, Decimal(15'000)), Gift::Given);
    EXPECT_EQ(store.GiveChips(carl, bob, Decimal(5'001)), Gift::ReceiverFull) << "the allowance is for all of them";
    EXPECT_EQ(store.GiveChips(carl, dora, Decimal(5'001)), Gift::Given);
    EXPECT_EQ(store.GiveChips(carl, bob, Decimal(5'000)), Gift::Given);
    EXPECT_EQ(store.GiveChips(ann, bob, Decimal(1)), Gift::ReceiverFull);
    EXPECT_EQ(Chips(bob), "70000");

    now += kDay;
    EXPECT_EQ(store.GiveChips(ann, bob, Decimal(20'000)), Gift::Given);
    // This hand takes Carl to kHandsOfYouth. Bob's new day is already full with Ann's 20000, so
    // the 30000 pass only because Carl is grown; he still has 50000 - 5001 - 5000 = 39999 to give
    // from.
    PlayHands(store, carl, 1);
    EXPECT_EQ(store.GiveChips(carl, bob, Decimal(30'000)), Gift::Given) << "a grown account gives as it likes";
}

TEST_F(Books, AnInviterIsPaidOnceTheInviteeHasPlayedAndWithinTheDaysAllowance) {
    const auto thanks = [&] { return store.inbox.Unread(ann).size(); };
    std::vector<AccountId> invitees;
    for (const char* name : {"carl", "dora", "emil"}) {
        invitees.push_back(store.OpenAccount({.userName = name}).id);
        EXPECT_TRUE(store.freeChips.Refer(*store.accounts.Find(invitees.back()), *store.accounts.Find(ann)));
    }
    // An invitee can be referred once only, so Bob gets no claim on one of Ann's.
    EXPECT_FALSE(store.freeChips.Refer(*store.accounts.Find(invitees[0]), *store.accounts.Find(bob)));
    EXPECT_EQ(Chips(invitees[0]), "55000") << "the invitee at once";

    PlayHands(store, invitees[0], FreeChips::kHandsBeforeGiving - 1);
    EXPECT_EQ(thanks(), 0U);
    // All three pass the threshold on one day, but only two rewards fit in it. The third is not
    // lost: it comes with a hand that the invitee plays on the next day.
    for (const AccountId invitee : invitees) PlayHands(store, invitee, FreeChips::kHandsBeforeGiving);
    EXPECT_EQ(thanks(), 2U) << "two rewards fill the day's allowance";
    ASSERT_EQ(store.inbox.Unread(ann).at(0).reward, FreeChips::kInviterReward);

    now += kDay;
    PlayHands(store, invitees[2], 1);
    EXPECT_EQ(thanks(), 3U);
    PlayHands(store, invitees[2], 1);
    EXPECT_EQ(thanks(), 3U) << "once";

    PlayHands(store, bob, FreeChips::kHandsOfYouth);
    EXPECT_TRUE(store.freeChips.Refer(*store.accounts.Find(bob), *store.accounts.Find(ann)));
    EXPECT_EQ(thanks(), 4U) << "an invitee who has played already, at once and whatever the allowance";
}

TEST_F(Books, BuddiesTakeARequestAndItsAcceptance) {
    // The first argument is the one who acts: Bob accepts Ann's request, and nobody can accept a
    // request of their own.
    EXPECT_FALSE(store.buddies.Accept(bob, ann));
    for (const AccountId other : {ann, learner, kHouse}) EXPECT_FALSE(store.buddies.Request(ann, other));

    ASSERT_TRUE(store.buddies.Request(ann, bob));
    EXPECT_FALSE(store.buddies.Accept(ann, bob));
    // Both have now asked each other. Accepting one request must use up the other too, or Ann
    // could accept it after the removal and be a buddy again without a new request.
    ASSERT_TRUE(store.buddies.Request(bob, ann));
    ASSERT_TRUE(store.buddies.Accept(bob, ann));
    EXPECT_THAT(store.buddies.Of(ann), ElementsAre(bob));

    EXPECT_TRUE(store.buddies.Remove(bob, ann));
    EXPECT_FALSE(store.buddies.Accept(ann, bob)) << "the crossed request must not outlive the friendship";
    EXPECT_THAT(store.buddies.Of(ann), IsEmpty());
}

TEST_F(Books, APrivateTableKeepsItsFirstBootAndOldTablesGiveWay) {
    const PrivateTable table = store.privateTables.Create(ann);
    // A refused boot does not count as the first, so 300 can still be set; after that another boot
    // is refused.
    EXPECT_FALSE(store.privateTables.Open(table, 1'100));
    EXPECT_TRUE(store.privateTables.Open(table, 300));
    EXPECT_FALSE(store.privateTables.Open(table, 400));
    store.privateTables.KeepVariation(table, "variation");
    EXPECT_EQ(store.privateTables.KeepVariation(table, "normal_table"), "variation");
    EXPECT_EQ(store.privateTables.FindByNumber(table.Number()).value().boot, 300);

    // With the first table this makes one more than kTablesPerOwner, so the oldest goes and not
    // even its owner is admitted.
    for (int i = 0; i < PrivateTables::kTablesPerOwner; ++i) store.privateTables.Create(ann);
    EXPECT_FALSE(store.privateTables.IsAdmitted(table, ann));
}

TEST_F(Books, AWriteThatFailsHalfWayLeavesNothingBehind) {
    // Account 2 is Bob, the second that the fixture opens. FAIL stops the statement without
    // rolling back the transaction, so whatever the hand wrote before has to be undone by the
    // store.
    store.database.RunScript(
        "CREATE TRIGGER disk_full BEFORE INSERT ON entries WHEN NEW.account = 2 BEGIN SELECT RAISE(FAIL, 'full'); END");
    ASSERT_TRUE(escrow.Hold(ann, {Decimal(400)}));
    EXPECT_THROW(store.hands.Settle(Hand(), escrow), StoreError);
    EXPECT_EQ(store.ledger.Available(ann), Store::kOpeningFunds);
    EXPECT_THAT(store.hands.IdsOf(ann), IsEmpty());
}

TEST(Store, KeepsExactBalancesAndPaidKeysAcrossARestart) {
    const QTemporaryDir folder;
    // Has more digits than a double can keep, so a detour through floating point would show.
    const Funds fortune{Decimal::Parse("1234567890123456789.25")};
    // The temporary Store closes at the end of the statement, so the next one reads the key and
    // the balance from the file.
    EXPECT_TRUE(Store(folder.filePath("db")).ledger.Pay(1, fortune, "Prize", "prize"));

    Store reopened(folder.filePath("db"));
    EXPECT_FALSE(reopened.ledger.Pay(1, fortune, "Prize", "prize"));
    EXPECT_EQ(reopened.ledger.Balance(1), fortune);
    EXPECT_THROW(Store(folder.filePath("missing/db")), StoreError);
}

// What SQLite would do for each step of the statement, such as "SEARCH accounts USING INTEGER PRIMARY KEY (rowid=?)".
std::vector<std::string> PlanOf(sqlite3* connection, const char* text) {
    sqlite3_stmt* statement = nullptr;
    const std::string explain = std::string("EXPLAIN QUERY PLAN ") + text;
    EXPECT_EQ(sqlite3_prepare_v2(connection, explain.c_str(), -1, &statement, nullptr), SQLITE_OK) << text;
    std::vector<std::string> steps;
    // EXPLAIN QUERY PLAN describes the statement without running it, so its parameters can stay
    // unbound. Column 3 holds the text of a step. If the statement did not compile, it is null,
    // the loop ends at once and the list stays empty.
    while (sqlite3_step(statement) == SQLITE_ROW) {
        steps.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 3)));
    }
    sqlite3_finalize(statement);
    return steps;
}

// The planner chooses as it would on books of millions of rows, as it has no statistics of them.
TEST(StorePlans, NoQueryOfPlayReadsAWholeTable) {
    const QTemporaryDir folder;
    Store store(folder.filePath("books"));
    Escrow escrow(store.ledger);
    const Account ann = store.OpenAccount({.userName = "ann"}, "tablet");
    const Account bob = store.OpenAccount({.practice = true}, "phone");
    const AccountId id = ann.id;
    const TimedReward hourly{.reason = "Hourly", .interval = 3600, .funds = {Decimal(10)}};

    // These calls are made for the queries they run and not for their results. Where a refusal
    // could end a call before its queries, the result is checked, as for the gift and the
    // withdrawal.
    store.accounts.Update(ann);
    store.accounts.FindByUserName("ann");
    store.accounts.FindBySocialId("77");
    store.accounts.FindByReferralCode(ann.referralCode);
    store.accounts.FindPractice("phone");
    store.accounts.SetPasswordHash(id, store.accounts.PasswordHash(id));
    store.accounts.SetDevice(id, "tablet");
    store.accounts.IsDevice(id, "tablet");
    store.accounts.IsSession(id, store.accounts.StartSession(id));
    store.accounts.SaveUpload(id, "jpeg");
    store.accounts.FindUpload(store.accounts.Find(id)->picture);
    store.ledger.WasPosted("key");
    store.ledger.Statement(id, 10);
    EXPECT_NE(store.GiveChips(id, store.OpenAccount({.userName = "cy"}).id, Decimal(5)), Gift::NotAvailable);
    store.accounts.ProveDevice(id, store.accounts.KeepDeviceKey(id, {}, "secret"), "secret");
    EXPECT_TRUE(store.Withdraw(id, Decimal(5), "98765"));
    store.LastMobileNumber(id);
    ASSERT_TRUE(escrow.Hold(id, {Decimal(10)}));
    const auto hand = store.hands.Settle(
        {.roomName = "room", .pot = Decimal(10), .lines = {{.account = id, .bet = Decimal(10), .won = Decimal(10)}}},
        escrow);
    store.hands.IdsOf(id, "room");
    store.hands.GamesOf(id, "room");
    store.hands.Find(hand, id);
    store.buddies.Request(id, bob.id);
    store.buddies.CanRequest(id, bob.id);
    store.buddies.Accept(bob.id, id);
    store.buddies.Reject(bob.id, id);
    store.buddies.Remove(id, bob.id);
    store.inbox.Send(id, "Hello", {Decimal(1)});
    store.inbox.Read(id, store.inbox.Unread(id).at(0).id);
    store.timedRewards.IsDue(id, hourly);
    store.timedRewards.Claim(id, hourly);
    const PrivateTable table = store.privateTables.Create(id);
    store.privateTables.FindByNumber(table.code);
    store.privateTables.Open(table, 100);
    store.privateTables.KeepVariation(table, "Joker");
    store.privateTables.IsAdmitted(table, bob.id);

    // Each of these reads all there is, and none during play: the first four look at the books at the start, and the
    // audit is for tests.
    const std::set<std::string> wholeReads{
        "SELECT 1 FROM sqlite_master",
        "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'accounts'",
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name != 'hand_lines'",
        "SELECT * FROM pragma_quick_check(?)",
        "SELECT account, chips, hammers FROM balances",
        "SELECT account, chips, hammers FROM entries",
    };
    sqlite3* planner = nullptr;
    ASSERT_EQ(sqlite3_open_v2(folder.filePath("books").toUtf8(), &planner, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    int planned = 0;
    for (const char* text : store.database.Statements()) {
        if (wholeReads.contains(text)) continue;
        for (const std::string& step : PlanOf(planner, text)) {
            ++planned;
            // A subquery's rows are bounded by its own steps, which are checked too.
            const bool scan = step.starts_with("SCAN") && !step.starts_with("SCAN (subquery") &&
                              step.find("CONSTANT ROW") == std::string::npos;
            EXPECT_FALSE(scan) << text << "\n    " << step;
        }
    }
    sqlite3_close(planner);
    // Without a lower bound the test would pass if Statements or PlanOf returned nothing.
    EXPECT_GE(planned, 40);
}

TEST(Store, TheUpgradeKeepsLookAlikeNamesThatOlderBooksLetStandSideBySide) {
    const QTemporaryDir folder;
    {
        Database old(folder.filePath("db"));
        old.RunScript(kFirstSchema);
        for (const QString& name : {u"élan"_qs, u"Élan"_qs}) {
            // The password hash is the name as stored, so the test can tell below that row 2 kept
            // its own.
            old.Execute(
                "INSERT INTO accounts (practice, user_name, referral_code, created_at, password_hash) "
                "VALUES (0, ?1, ?1, 0, ?1)",
                {name});
        }
    }
    Store store(folder.filePath("db"));
    const auto idOf = [&](const QString& name) { return store.accounts.FindByUserName(name).value().id; };
    EXPECT_EQ(idOf(u"élan"_qs), 1);
    EXPECT_EQ(idOf(u"Élan"_qs), 2);
    EXPECT_EQ(store.accounts.PasswordHash(2), u"Élan"_qs);
    EXPECT_EQ(idOf(u"E\u0301LAN"_qs), 1) << "a third spelling finds the older";
    EXPECT_EQ(store.database.SelectOne("SELECT count(*) FROM accounts", {}, &Database::Row::Integer), 2);
}

TEST(Store, ADeviceKeyProvesItsDeviceUntilLongUnusedAndAnAccountKeepsAFew) {
    Timestamp now = 0;
    Store store(Store::kInMemory, [&] { return now; });
    const AccountId ann = store.OpenAccount({.userName = "ann"}).id;
    const AccountId bob = store.OpenAccount({.userName = "bob"}).id;
    using Proof = Accounts::DeviceProof;

    const QString phone = store.accounts.KeepDeviceKey(ann, {}, "secret");
    EXPECT_EQ(store.accounts.KeepDeviceKey(ann, phone, "secret"), phone);
    EXPECT_NE(store.accounts.KeepDeviceKey(bob, phone, "secret"), phone) << "another account's key is none";
    EXPECT_EQ(store.accounts.ProveDevice(ann, phone, "secret"), Proof::kAndPassword);
    EXPECT_EQ(store.accounts.ProveDevice(ann, phone, "guess"), Proof::kDevice);
    EXPECT_EQ(store.accounts.ProveDevice(bob, phone, "secret"), Proof::kNone);
    EXPECT_EQ(store.accounts.ProveDevice(ann, {}, "secret"), Proof::kNone);

    constexpr Timestamp kDay = 24 * 60 * 60;
    // Day 89 is within the limit; the second jump ends 91 days after the last use and is beyond
    // it.
    now += 89 * kDay;
    EXPECT_EQ(store.accounts.ProveDevice(ann, phone, "secret"), Proof::kAndPassword);
    store.accounts.KeepDeviceKey(ann, phone, "secret");
    now += 91 * kDay;
    EXPECT_EQ(store.accounts.ProveDevice(ann, phone, "secret"), Proof::kNone) << "unused for too long";

    QStringList devices;
    // The ninth key exceeds the 8 that an account keeps. now moves on for each, so the first is
    // clearly the least lately used.
    for (int device = 0; device < 9; ++device) {
        ++now;
        devices << store.accounts.KeepDeviceKey(ann, {}, "secret");
    }
    EXPECT_EQ(store.accounts.ProveDevice(ann, devices.front(), "secret"), Proof::kNone) << "the least lately used";
    EXPECT_EQ(store.accounts.ProveDevice(ann, devices.back(), "secret"), Proof::kAndPassword);
    EXPECT_EQ(store.database.SelectOne("SELECT count(*) FROM device_keys", {}, &Database::Row::Integer), 8)
        << "Bob's went unused too";
}

}  // namespace
}  // namespace backend
