/*
 * Rebuilds the list of past games for each answer, whichever of two sources sends it: both events
 * lead to the same handler, which clears the container, shows the view and adds the rows. Labels
 * and cards are looked up by object name, so the names used here and those in the row template
 * must change together.
 */
#include "account/history/UserHistoryView.h"

#include "account/history/CardNames.h"
#include "foundation/language/Lang.h"
#include "game/TeenPattiController.h"
#include "platform/ui/Sprite.h"
#include "server/PhotonManager.h"

REGISTER_COMPONENT(UserHistoryView)

void UserHistoryView::OnStart() {
    TeenPattiController::PlayerGameHistoryEventer.Add(this, &UserHistoryView::PlayerGameHistoryEvent);
    PhotonManager::PlayerGameHistoryEventer.Add(this, &UserHistoryView::PlayerGameHistoryEvent);
}

void UserHistoryView::PlayerGameHistoryEvent(const std::vector<ActorGameHistory>& games) {
    Log::Debug("PlayerGameHistoryEvent***************************************=" + Json::Write(games));
    Clear(container);
    SetActive(true);
    for (const ActorGameHistory& game : games) {
        // The web server sends an empty list as one entry that only names its method.
        if (!game.GameId.isEmpty()) AddRow(game);
    }
    emptyText->SetText(Lang::Text("no_record"));
    // Goes by the rows and not by the games, because a list whose one entry has no GameId adds no
    // row.
    emptyText->SetActive(container->Children().empty());
}

void UserHistoryView::AddRow(const ActorGameHistory& game) {
    const Ref<SceneObject> row = container->Instantiate(RowTemplate);
    const std::pair<QString, QString> texts[] = {{"GameId", game.GameId},
                                                 {"PotValue", game.PotValue.ToString()},
                                                 {"TotalBet", game.TotalBet.ToString()},
                                                 {"TotalWin", game.TotalWin.ToString()}};
    for (const auto& [name, text] : texts) FindChild(row, name)->GetComponent<Label>()->SetText(text);

    // Cards are numbered from 1: "2_14,0_9" puts cards/2_14 on "Card1" and cards/0_9 on "Card2". A
    // card without a matching child is skipped.
    for (int number = 1; const QString& name : CardNames(game.Cards)) {
        const Ref<SceneObject> card = FindChild(FindChild(row, "Cards"), "Card" + QString::number(number++));
        if (card) card->GetComponent<Sprite>()->SetPicture(CardPicture(name));
    }
}

Ref<SceneObject> UserHistoryView::FindChild(Ref<SceneObject> parent, const QString& name) {
    // Grandchildren are not searched, which is why AddRow() looks up "Cards" first and the card
    // below it.
    for (const auto& child : parent->Children()) {
        if (child->objectName() == name) return child;
    }
    return nullptr;
}
