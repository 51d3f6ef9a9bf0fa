#include "backend/store/Store.h"

#include "backend/store/Schema.h"

#include <gmock/gmock.h>

#include <QTemporaryDir>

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
        return {.roomName = room,
                .pot = Decimal(900),
                .lines = {{.account = ann, .cards = "3_14,2_14,1_14", .bet = Decimal(400), .won = Decimal(900)},
                          {.account = bob, .status = "Pack", .bet = Decimal(300), .hammersSpent = 15},
                          {.account = kHouse, .name = "Bot", .bet = Decimal(200)}}};
    }

    Store store;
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
    EXPECT_EQ(store.hands.Find(first, bob).value().lines.at(0).cards, "3_14,2_14,1_14");
    EXPECT_FALSE(store.hands.Find(first, learner));
}

TEST_F(Books, AHandThatDoesNotBalanceOrOverdrawsIsVoid) {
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
    EXPECT_THROW(store.accounts.SaveUpload(ann, QByteArray(1 << 20, 'x')), StoreError);
    EXPECT_TRUE(store.database.HasFailedDisk());
}

TEST_F(Books, ChipsInAPotCanBeNeitherWithdrawnNorGivenAway) {
    {
        Escrow pot(store.ledger);
        ASSERT_TRUE(pot.Hold(ann, {Decimal(49'000)}));
        EXPECT_FALSE(escrow.Hold(ann, {Decimal(1'001)}));
        EXPECT_FALSE(store.Withdraw(ann, Decimal(1'001), ""));
        EXPECT_FALSE(store.GiveChips(ann, bob, Decimal(1'001)));
        EXPECT_TRUE(store.GiveChips(ann, bob, Decimal(1'000)));
    }
    EXPECT_TRUE(store.Withdraw(ann, Decimal(49'000), ""));
    EXPECT_EQ(Chips(ann), "0");
}

TEST_F(Books, AGiftIsAWholePositiveAmountBetweenTwoPlayersOfOneMode) {
    const std::pair<AccountId, const char*> refused[] = {
        {bob, "0"},     {bob, "-5"},   {bob, "0.5"}, {ann, "5"},
        {learner, "5"}, {kHouse, "5"}, {99, "5"},    {bob, "79228162514264337593543950335"}};
    for (const auto& [to, chips] : refused) EXPECT_FALSE(store.GiveChips(ann, to, Decimal::Parse(chips))) << chips;

    EXPECT_TRUE(store.GiveChips(ann, bob, Decimal::Parse("5.00")));
    EXPECT_EQ(Chips(bob), "50005");
}

TEST_F(Books, BuddiesTakeARequestAndItsAcceptance) {
    EXPECT_FALSE(store.buddies.Accept(bob, ann));
    for (const AccountId other : {ann, learner, kHouse}) EXPECT_FALSE(store.buddies.Request(ann, other));

    ASSERT_TRUE(store.buddies.Request(ann, bob));
    EXPECT_FALSE(store.buddies.Accept(ann, bob));
    ASSERT_TRUE(store.buddies.Request(bob, ann));
    ASSERT_TRUE(store.buddies.Accept(bob, ann));
    EXPECT_THAT(store.buddies.Of(ann), ElementsAre(bob));

    EXPECT_TRUE(store.buddies.Remove(bob, ann));
    EXPECT_FALSE(store.buddies.Accept(ann, bob)) << "the crossed request must not outlive the friendship";
    EXPECT_THAT(store.buddies.Of(ann), IsEmpty());
}

TEST_F(Books, APrivateTableKeepsItsFirstBootAndOldTablesGiveWay) {
    const PrivateTable table = store.privateTables.Create(ann);
    EXPECT_FALSE(store.privateTables.Open(table, 1'100));
    EXPECT_TRUE(store.privateTables.Open(table, 300));
    EXPECT_FALSE(store.privateTables.Open(table, 400));
    store.privateTables.KeepVariation(table, "variation");
    EXPECT_EQ(store.privateTables.KeepVariation(table, "normal_table"), "variation");
    EXPECT_EQ(store.privateTables.FindByNumber(table.Number()).value().boot, 300);

    for (int i = 0; i < PrivateTables::kTablesPerOwner; ++i) store.privateTables.Create(ann);
    EXPECT_FALSE(store.privateTables.IsAdmitted(table, ann));
}

TEST_F(Books, AWriteThatFailsHalfWayLeavesNothingBehind) {
    store.database.RunScript(
        "CREATE TRIGGER disk_full BEFORE INSERT ON entries WHEN NEW.account = 2 BEGIN SELECT RAISE(FAIL, 'full'); END");
    ASSERT_TRUE(escrow.Hold(ann, {Decimal(400)}));
    EXPECT_THROW(store.hands.Settle(Hand(), escrow), StoreError);
    EXPECT_EQ(store.ledger.Available(ann), Store::kOpeningFunds);
    EXPECT_THAT(store.hands.IdsOf(ann), IsEmpty());
}

TEST(Store, KeepsExactBalancesAndPaidKeysAcrossARestart) {
    const QTemporaryDir folder;
    const Funds fortune{Decimal::Parse("1234567890123456789.25")};
    EXPECT_TRUE(Store(folder.filePath("db")).ledger.Pay(1, fortune, "Prize", "prize"));

    Store reopened(folder.filePath("db"));
    EXPECT_FALSE(reopened.ledger.Pay(1, fortune, "Prize", "prize"));
    EXPECT_EQ(reopened.ledger.Balance(1), fortune);
    EXPECT_THROW(Store(folder.filePath("missing/db")), StoreError);
}

TEST(Store, TheUpgradeKeepsLookAlikeNamesThatOlderBooksLetStandSideBySide) {
    const QTemporaryDir folder;
    {
        Database old(folder.filePath("db"));
        old.RunScript(kFirstSchema);
        for (const QString& name : {u"élan"_qs, u"Élan"_qs}) {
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
    now += 89 * kDay;
    EXPECT_EQ(store.accounts.ProveDevice(ann, phone, "secret"), Proof::kAndPassword);
    store.accounts.KeepDeviceKey(ann, phone, "secret");
    now += 91 * kDay;
    EXPECT_EQ(store.accounts.ProveDevice(ann, phone, "secret"), Proof::kNone) << "unused for too long";

    QStringList devices;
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
