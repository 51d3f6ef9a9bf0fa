#pragma once

#include <QQmlComponent>

#include "lobby/buddies/FriendList.h"

// The rows of a friends list, in the lobby or at the table.
class FriendRows {
public:
    void Clear();
    // Makes the row after a moment. The index counts from 0.
    Routine Add(Ref<QQmlComponent> row, Ref<SceneObject> list, JsonUtils::PlayerFreinds buddy, int index);

private:
    std::vector<Ref<SceneObject>> rows_;
};
