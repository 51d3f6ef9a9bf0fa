/*
 * Checks the registry that maps table positions, which everyone shares, to local seats, where the
 * player of this handset is at 0. The offset is the local player's position and has to be set
 * before positions mean anything. On top of that mapping the tests follow who is active, packed or
 * gone, who played before whom, and which client speaks for the table.
 */
#include "table/seats/SeatsFixture.h"

using testing::ElementsAre;

TEST_F(Seats, RegistryTurnsTheTableToTheLocalPlayer) {
    PlayerContainer registry(seats);
    // Without an offset the answer is the seat that an offset of -1 would give, along with a log
    // line.
    EXPECT_EQ(registry.Get(0), seats[6]);
    EXPECT_TRUE(Logged("Please set offset first"));

    registry.SetOffset(2);
    // Local seat is (offset - position + 7) % 7: with offset 2, position 0 is seat 2 and position
    // 3 is seat 6. The position advances in the last check, which must therefore stay last.
    for (int position = 0; const int local : {2, 1, 0, 6, 5, 4, 3}) {
        EXPECT_EQ(registry.GetLocalPosition(position), local);
        EXPECT_EQ(registry.Get(position), seats[local]);
        EXPECT_EQ(registry.GetPosUsingPlayer(seats[local]), position++);
    }
    EXPECT_FALSE(registry.Get(-1));
    EXPECT_FALSE(registry.Get(7));
    EXPECT_FALSE(registry.IsOccupant(nullptr));
}

TEST_F(Seats, RegistryKnowsWhoIsStillInTheHand) {
    PlayerContainer registry(seats);
    registry.SetOffset(0);
    EXPECT_EQ(registry.FindPreviousPlayer(3), -1);

    registry.Enable(5, 50);
    registry.AddActivePlayer(3, 30);
    registry.AddPackPlayer(0, 7);
    // Position 9 is off the table and adds nobody, as the two active players below confirm.
    registry.Enable(9, 90);
    EXPECT_THROW(registry.AddGuestPlayer(3, 31), std::invalid_argument);
    // Listed by position, not by arrival: 3 comes before 5, though 5 was enabled first. With
    // offset 0 they are seats 4 and 2.
    EXPECT_THAT(registry.GetActivePlayers(), ElementsAre(seats[4], seats[2]));
    EXPECT_EQ(registry.GetPosUsingID(30), 3);
    EXPECT_TRUE(registry.ContainsPhotonID(7));
    EXPECT_EQ(registry.GetEmptySlot(), 1);
    // The search goes down and wraps round, passing over empty and packed seats: from 3 it skips
    // 0, where someone has packed, and reaches 5.
    for (const auto& [from, previous] : {std::pair{0, 5}, {5, 3}, {4, 3}, {3, 5}, {-1, 5}}) {
        EXPECT_EQ(registry.FindPreviousPlayer(from), previous) << from;
    }

    registry.PackPlayer(5);
    // With one active player left, the search comes round to that same player.
    EXPECT_EQ(registry.FindPreviousPlayer(3), 3);
    EXPECT_TRUE(registry.ContainsPhotonID(50));
    registry.RemovePlayer(5);
    EXPECT_FALSE(registry.ContainsPhotonID(50));

    registry.Reset();
    EXPECT_FALSE(registry.ContainsPhotonID(30));
    EXPECT_EQ(registry.FindPreviousPlayer(3), -1);
    registry.SetOffset(4);
    registry.AddActivePlayer(3, 31);
    EXPECT_THAT(registry.GetActivePlayers(), ElementsAre(seats[1]));
}

TEST_F(Seats, TheLowestAttentiveHumanAnnounces) {
    PlayerContainer registry(seats);
    registry.SetOffset(3);
    registry.AddActivePlayer(0, -5);
    registry.Get(0)->IsBot = true;
    registry.AddPackPlayer(1, 8);
    // Position 3 equals the offset, so this is local seat 0, the one Me() returns below.
    registry.AddActivePlayer(3, Service<RoomClient>().LocalPlayer().actor);
    EXPECT_FALSE(registry.isValidUser()) << "one who has packed still announces";

    registry.Get(1)->InBackground = true;
    EXPECT_TRUE(registry.isValidUser());
    registry.Get(1)->InBackground = false;
    registry.RemovePlayer(1);
    EXPECT_TRUE(registry.isValidUser()) << "one who has left does not";

    Me().InBackground = true;
    EXPECT_FALSE(registry.isValidUser()) << "it falls to the master client, which this one is not";
}
