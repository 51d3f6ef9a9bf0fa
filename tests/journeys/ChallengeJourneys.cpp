#include "game/protocol/RemoteCalls.h"
#include "game/states/HammerState.h"
#include "game/states/PackState.h"
#include "game/states/SideShowState.h"
#include "game/states/TurnBaseState.h"
#include "support/table/TableDriver.h"

namespace {

// Turns go to Bela, Chen, Dev and then the player, who holds the best hand unless the cards say otherwise (the
// player's, Bela's, Dev's, Chen's). Everybody has looked at the cards.
struct FourSeenPlayers {
    explicit FourSeenPlayers(TableDriver& table, const QString& cards = "As Ah Ad  Ks Kh 5d  9s 9h 4c  2c 3d 6h")
        : bela((table.SitDown(), table.AddRival("bela"))), dev(table.AddRival("dev")), chen(table.AddRival("chen")) {
        table.Rig(cards);
        table.WaitForCards();
        table.See();
        for (TablePlayer* rival : {&bela, &chen, &dev}) rival->See();
    }

    TablePlayer& bela;
    TablePlayer& dev;
    TablePlayer& chen;
};

bool HasPacked(const TablePlayer& rival) {
    return TableDriver::SeatOf(rival).CardPackObject->IsActiveInHierarchy();
}

}  // namespace

TEST_F(Journey, SideShow) {
    TableDriver table(*this, TableDriver::kNoBots);
    auto [bela, dev, chen] = FourSeenPlayers(table);
    TableDriver::OnEachTurn(bela, [&asker = bela] { asker.SideShow(); });
    const TableController& screen = table.Screen();

    // Asked, the player says no, and the turn passes on.
    table.WaitFor<SideShowState>();
    Snapshot("side_show_asked", 2.2);
    EXPECT_FALSE(screen.PackButton->IsActiveInHierarchy());
    Click(*screen.SideShowReject);
    EXPECT_FALSE(screen.SideShowToView->IsActiveInHierarchy());
    EXPECT_TRUE(screen.PackButton->IsActiveInHierarchy());
    ASSERT_TRUE(StepUntil([&next = chen] { return next.IsMyTurn(); }, 2));
    EXPECT_EQ(table.PlayersInHand(), 4);

    // The player asks, and is refused.
    table.WaitForMyTurn();
    Snapshot("side_show_offered");
    EXPECT_EQ(screen.ShowButtonText->Text(), "Side Show");
    table.Show();
    table.WaitFor<SideShowState>();
    Snapshot("side_show_asking", 2.2);
    EXPECT_TRUE(screen.SideShowFromView->IsActiveInHierarchy());
    dev.Client().CallRemote(RemoteCalls::kSideShowReject);
    table.WaitFor<TurnBaseState>(2);
    EXPECT_FALSE(screen.SideShowFromView->IsActiveInHierarchy());
    EXPECT_EQ(table.PlayersInHand(), 4);

    // Asked again, the player accepts, and the worse hand packs.
    table.WaitFor<SideShowState>();
    Click(*screen.SideAccept);
    table.WaitFor<PackState>(2.5);
    Snapshot("side_show_won", 0.6);
    EXPECT_TRUE(HasPacked(bela));

    // A request that nobody answers counts as accepted when its bar has run out.
    table.WaitForMyTurn();
    table.Show();
    table.WaitFor<SideShowState>();
    Step(5.8);
    EXPECT_TRUE(screen.SideShowFromView->IsActiveInHierarchy());
    table.WaitFor<PackState>(2.5);
    EXPECT_TRUE(HasPacked(dev));
    EXPECT_FALSE(table.ShowsFaces(table.SeatOf(dev)));

    table.PlayHandOut();
    EXPECT_EQ(table.Me().Chips, ServerChips());
    EXPECT_GT(ServerChips(), backend::Store::kOpeningFunds.chips);
}

TEST_F(Journey, Hammer) {
    TableDriver table(*this, TableDriver::kNoBots);
    auto [bela, dev, chen] = FourSeenPlayers(table);
    TableDriver::OnEachTurn(dev, [&thrower = dev] { thrower.Hammer(); });

    // An onlooker sees the hammer fly, but no cards.
    table.WaitFor<HammerState>();
    Snapshot("hammer_rings", 0.25);
    WaitFor([&target = chen] { return TableDriver::SeatOf(target).HammerObject->IsActiveInHierarchy(); });
    Step(1);
    EXPECT_FALSE(table.ShowsFaces(table.SeatOf(chen)) || table.ShowsFaces(table.SeatOf(dev)));
    table.WaitFor<PackState>(3);
    EXPECT_TRUE(HasPacked(chen));

    // The thrower sees the other hand.
    table.WaitForMyTurn();
    EXPECT_EQ(table.Screen().HammerCountText->Text(), "45");
    table.Hammer();
    ASSERT_TRUE(StepUntil([&target = dev] { return TableDriver::ShowsFaces(TableDriver::SeatOf(target)); }, 5));
    Snapshot("hammer_struck");
    table.WaitFor<PackState>(3);
    Snapshot("hammer_won", 0.6);
    EXPECT_TRUE(HasPacked(dev));

    table.PlayHandOut();
    EXPECT_EQ(ServerFunds(), (backend::Funds{table.Me().Chips, 30}));
    EXPECT_EQ(table.Me().Hammers, 30);
}

TEST_F(Journey, ALostHammerKeepsItsStake) {
    TableDriver table(*this, TableDriver::kNoBots);
    auto [bela, dev, chen] = FourSeenPlayers(table, "2c 3d 6h  Ks Kh 5d  9s 9h 4c  As Ah Ad");
    const PlayerController& me = table.Me();

    // The dealer packs the thrower as it packs a seat whose stake came too late, but this stake counted.
    table.WaitForMyTurn();
    const Decimal chips = me.Chips;
    table.Hammer();
    ASSERT_LT(me.Chips, chips);
    const Decimal staked = me.Chips;
    ASSERT_TRUE(StepUntil([&] { return me.PlayerType == TeenPattiGame::PACK; }, 10));
    Step(1);
    EXPECT_EQ(me.Chips, staked);
    EXPECT_EQ(me.Chips, dev.seats.at(me.GlobalPosition).chips);
    EXPECT_EQ(me.Hammers, 30);
}

TEST_F(Journey, HammerNeedsFifteen) {
    TableDriver table(*this, TableDriver::kNoBots);
    FourSeenPlayers players(table);
    table.WaitForMyTurn();
    table.Me().SetHammers(14);

    table.Hammer();

    EXPECT_TRUE(table.IsMyTurn());
    EXPECT_EQ(table.Me().Hammers, 14);
}

TEST_F(Journey, AChallengeEndsWhenOneOfItsPlayersLeaves) {
    TableDriver table(*this, TableDriver::kNoBots);
    auto [bela, dev, chen] = FourSeenPlayers(table);
    TableDriver::OnEachTurn(bela, [&asker = bela] { asker.SideShow(); });
    TableDriver::OnEachTurn(dev, [&thrower = dev] { thrower.Hammer(); });
    const TableController& screen = table.Screen();

    // The asker goes while the player is asked, and the turn passes on.
    table.WaitFor<SideShowState>();
    Step(0.5);
    bela.Leave();
    Step(0.1);
    EXPECT_FALSE(screen.SideShowToView->IsActiveInHierarchy());
    EXPECT_FALSE(screen.Rings.front()->IsActiveInHierarchy());
    EXPECT_TRUE(screen.PackButton->IsActiveInHierarchy());
    ASSERT_TRUE(StepUntil([&next = chen] { return next.IsMyTurn(); }, 3));

    // The target of a hammer goes while it flies.
    table.WaitFor<HammerState>();
    Step(0.3);
    chen.Leave();
    Step(0.1);
    EXPECT_FALSE(screen.Rings.front()->IsActiveInHierarchy());
    table.WaitForMyTurn();
    EXPECT_EQ(table.PlayersInHand(), 2);
    table.PlayHandOut();
    EXPECT_EQ(table.Me().Chips, ServerChips());
}
