#pragma once

#include "foundation/records/ActorGameHistory.h"
#include "platform/engine/SceneComponent.h"
#include "platform/ui/Label.h"

// The player's past games, one to a row. It shows itself whenever a list arrives.
class UserHistoryView : public SceneComponent {
    Q_OBJECT

public:
    SCENE_REF(SceneObject, container)
    // Has the children "GameId", "PotValue", "TotalBet", "TotalWin" and "Cards", and below that "Card1" and so on.
    SCENE_REF(QQmlComponent, RowTemplate)
    SCENE_REF(Label, emptyText)

    void PlayerGameHistoryEvent(const std::vector<ActorGameHistory>& games);

    static void Clear(Ref<SceneObject> parent) { parent->DestroyChildren(); }
    // The first direct child of that name, or null.
    static Ref<SceneObject> FindChild(Ref<SceneObject> parent, const QString& name);

protected:
    void OnStart() override;

private:
    void AddRow(const ActorGameHistory& game);
};
