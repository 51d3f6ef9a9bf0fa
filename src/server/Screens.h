#pragma once

// The screens of later folders, as the connection layer reaches them. A screen only has to derive from its interface:
// `ILobbyScreen::Live()` is then that screen while it exists, and null before and after.

#include <QString>
#include <vector>

#include "foundation/records/JsonUtils.h"

template <class Screen>
class LiveScreen {
public:
    static Screen* Live() { return static_cast<Screen*>(live_); }

    Q_DISABLE_COPY_MOVE(LiveScreen)

protected:
    LiveScreen() { live_ = this; }
    ~LiveScreen() {
        if (live_ == this) live_ = nullptr;
    }

private:
    static inline LiveScreen* live_ = nullptr;
};

// What the lobby and the table have in common.
class IPlayerScreen {
public:
    // The lobby or the table, whichever is up.
    static IPlayerScreen* Active();

    virtual void ShowInfoPopup(const QString& message) = 0;
    virtual void SetFriendListData(const std::vector<JsonUtils::PlayerFreinds>& friends) = 0;

protected:
    ~IPlayerScreen() = default;
};

class ILobbyScreen : public IPlayerScreen, public LiveScreen<ILobbyScreen> {
public:
    virtual void ShowLoadingOverlay() = 0;
    virtual void EnableDisableGameSceneButtons(int gameTime, const QString& message) = 0;

protected:
    ~ILobbyScreen() = default;
};

class ITableScreen : public IPlayerScreen, public LiveScreen<ITableScreen> {
public:
    virtual void OnSelectVariationResponse(const QString& message) = 0;

protected:
    ~ITableScreen() = default;
};

class IPrivateTablePopup : public LiveScreen<IPrivateTablePopup> {
public:
    virtual void ShowMessage(const QString& text) = 0;

protected:
    ~IPrivateTablePopup() = default;
};

inline IPlayerScreen* IPlayerScreen::Active() {
    if (ILobbyScreen* lobby = ILobbyScreen::Live()) return lobby;
    return ITableScreen::Live();
}
