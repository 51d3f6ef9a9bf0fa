/*
 * Plays the game's own screens at a table whose deals, chips and rivals the test chooses. Rigged
 * decks wait in a queue that the dealer's callback empties, one for each deal. Rivals are scripted
 * players who move on the link's clock, while the own moves are taps on real buttons. Waiting goes
 * through the Journey.
 */
#include "support/table/TableDriver.h"

#include "backend/dealer/DealerFactory.h"
#include "game/TableRequest.h"
#include "game/states/MyTurn.h"
#include "game/states/NextGameWaitState.h"
#include "platform/engine/Service.h"
#include "server/GameController.h"
#include "server/TableChoice.h"

using namespace std::chrono_literals;

namespace {

// The last letter is the suit and the rest the rank: "10d" gives suit 1 and index 8 + 2 = rank 10,
// and an ace is 14. Ten is written "10" here, not "T".
Card ReadCard(const QString& name) {
    static const QStringList ranks{"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
    const auto suit = QString("cdhs").indexOf(name.back());
    const auto rank = ranks.indexOf(name.chopped(1));
    if (suit < 0 || rank < 0) throw std::invalid_argument("No such card: " + name.toStdString());
    return {static_cast<int>(suit), static_cast<int>(rank) + 2};
}

}  // namespace

TableDriver::TableDriver(Journey& journey, int botsFillTo) : journey_(journey) {
    // The callback holds a copy of the pointer, so decks rigged later reach the same queue. When
    // it is empty, no top cards are set.
    const auto nextDeal = [deals = deals_] {
        if (deals->empty()) return backend::Deck();
        const backend::Deck top = deals->front();
        deals->pop_front();
        return top;
    };
    journey.link.Server().Dealer().Options() = {.botsFillTo = botsFillTo, .topCards = nextDeal};
}

void TableDriver::Rig(const QString& cards) {
    backend::Deck& top = deals_->emplace_back();
    for (const QString& name : cards.split(' ', Qt::SkipEmptyParts)) top.push_back(ReadCard(name));
}

void TableDriver::SetChips(const Decimal& chips) {
    // With 1000 on the server and 300 wanted, 700 go to the house.
    const backend::Funds surplus{journey_.ServerChips() - chips};
    ASSERT_EQ(journey_.Books().ledger.Transfer(Journey::PlayerId(), backend::kHouse, surplus, "test"),
              backend::Posting::Done);
}

void TableDriver::SitDown(GameType kind, int boot) {
    if (!GameController::Instance || Journey::Scene() != Scenes::GAME_MENU) journey_.LogInToLobby();

    TableChoice::TableType = TableChoice::kOpen;
    TableChoice::CustomBootAmount = boot;
    GameController::Instance->IsDealerVariation = kind == GameType::VARIATION;
    GameController::Instance->SetGameType(kind);
    Engine::Get().LoadScene(Scenes::TEEN_PATTI_GAME);
    journey_.WaitForScene(Scenes::TEEN_PATTI_GAME);
    // The scene can be up before the room is joined, so both are awaited.
    journey_.WaitFor([] { return Service<RoomClient>().InRoom(); });
}

TablePlayer& TableDriver::AddRival(const QString& name, std::optional<Decimal> chips, GameType kind, int boot) {
    TablePlayer& rival = rivals_.emplace_back(journey_.link);
    // The handler keeps a reference to the rival, so rivals_ must not move its elements. A test
    // may replace this default of playing the minimum.
    OnEachTurn(rival, [&rival] { rival.Chaal(); });
    if (!rival.LogIn(name)) throw std::runtime_error("The rival could not log in");
    // The chips have to be set before joining, as the table reads them from the profile.
    if (chips) rival.Bring(*chips);
    if (!rival.JoinTable(TableRequest::For(kind, boot, false, {}).lobbyName)) {
        throw std::runtime_error("The rival could not sit down");
    }
    return rival;
}

void TableDriver::OnEachTurn(TablePlayer& rival, std::function<void()> step) {
    rival.onMyTurn = [&rival, step] {
        rival.After(1s, [&rival, step] {
            // The turn may have ended during that second, and a move without one would throw.
            if (rival.IsMyTurn()) step();
        });
    };
}

bool TableDriver::IsMyTurn() {
    return IsIn<MyTurn>() && Game().Current<MyTurn>()->AllowButtonClick;
}

void TableDriver::WaitForCards() {
    journey_.WaitFor([] { return Me().SeeCardButton->IsActiveInHierarchy(); }, kPatience);
}

void TableDriver::PlayHandOut() {
    while (true) {
        journey_.WaitFor([] { return IsMyTurn() || IsIn<NextGameWaitState>(); }, kPatience);
        if (!IsMyTurn()) return;
        // A show needs exactly two players; with more, the hand goes on by stakes.
        PlayersInHand() == 2 ? Show() : Chaal();
        // A tap has to end the turn at once, or this loop would tap without end.
        if (IsMyTurn()) throw std::runtime_error("The tap made no move");
    }
}

bool TableDriver::ShowsFaces(const PlayerController& seat) {
    return seat.Card1->IsActiveInHierarchy() && seat.Card1->Source().startsWith("cards/");
}

void TableDriver::Tap(Button& button) {
    // A click goes to whatever lies at that place, so a button that cannot take it is reported
    // here instead.
    if (!button.IsActiveInHierarchy() || !button.IsInteractable()) {
        throw std::runtime_error("Cannot tap '" + button.objectName().toStdString() +
                                 "'. On screen: " + Stage::Texts().join(" | ").toStdString());
    }
    journey_.Click(button);
}
