#include "backend/store/TableLimits.h"
#include "support/journey/LobbySteps.h"
#include "support/table/TableDriver.h"

namespace {

// The seats that show a player with cards in front of them.
int SeatsInTheHand() {
    int seated = 0;
    for (int position = 0; position < backend::kSeatCount; ++position) {
        const PlayerController* seat = TableDriver::Game().SeatAt(position);
        const bool named = seat && seat->PlayerName->IsActiveInHierarchy() && !seat->PlayerName->Text().isEmpty();
        if (named && seat->Card1->IsActiveInHierarchy()) ++seated;
    }
    return seated;
}

}  // namespace

// A newcomer alone at a public table meets a full-looking one, as the server deals it by default.
TEST_F(Journey, FullPracticeTable) {
    PracticeToLobby();
    GoToTable(*this);
    WaitFor([] { return TableDriver::Game().PlayerController0->SeeCardButton->IsActiveInHierarchy(); }, 30);
    EXPECT_GE(TableDriver::PlayersInHand(), 5);
    Snapshot("practice_table", 2);
    // What the picture shows.
    EXPECT_GE(SeatsInTheHand(), 5);
    EXPECT_TRUE(Sees("Bot"));
}
