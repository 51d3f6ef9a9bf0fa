#pragma once

#include "server/Screens.h"

// A screen that writes down what it is told.
template <class Interface>
struct FakeScreen : Interface {
    void ShowInfoPopup(const QString& message) override { told << "info " + message; }
    void SetFriendListData(const std::vector<JsonUtils::PlayerFreinds>& friends) override {
        told << "friends " + QString::number(friends.size());
    }

    QStringList told;
};

struct FakeLobby final : FakeScreen<ILobbyScreen> {
    void ShowLoadingOverlay() override { told << "loading"; }
    // The text argument is not noted, so tests see only the time.
    void EnableDisableGameSceneButtons(int gameTime, const QString&) override {
        told << "time " + QString::number(gameTime);
    }
};

struct FakeTable final : FakeScreen<ITableScreen> {
    void OnSelectVariationResponse(const QString& message) override { told << "announce " + message; }
};
