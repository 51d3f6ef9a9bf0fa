/*
 * Makes friend rows and remembers them so that Clear can destroy them together.
 */
#include "lobby/buddies/FriendRows.h"

namespace {
constexpr double kRowDelaySeconds = 0.01;
}

void FriendRows::Clear() {
    for (const auto& row : std::exchange(rows_, {})) {
        Log::Debug("cloningobjects" + row->objectName());
        row->Destroy();
    }
}

// The arguments are copies because the routine still needs them after its wait.
Routine FriendRows::Add(Ref<QQmlComponent> row, Ref<SceneObject> list, JsonUtils::PlayerFreinds buddy, int index) {
    co_await Seconds(kRowDelaySeconds);
    rows_.push_back(list->Instantiate(row));
    rows_.back()->GetComponent<FriendList>()->SetData(buddy, index + 1);
}
