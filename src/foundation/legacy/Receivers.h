/*
 * Declares the callback interfaces for connection, login, game event and alert results, with the
 * event record and text map they carry. Apart from the destructors every method is pure, so an
 * implementer has to define all of them, even those it ignores.
 */
#pragma once

// Whom the older connection layer reports to.

#include <QMap>

#include "platform/engine/SceneObject.h"
#include "platform/services/rooms/wire/RoomValue.h"

using TextDictionary = QMap<QString, QString>;

class IServerConnectionResult {
public:
    virtual ~IServerConnectionResult() = default;
    virtual void serverConnectionSuccessCallBack(bool connected) = 0;
    virtual void serverConnectionFailedCallBack(const QString& message) = 0;
    // Reports success, whereas the login callback of IApiResult reports an error. Code that passes
    // one on as the other has to invert the flag.
    virtual void clientJoinedGame(bool success, const QString& message, int errorCode) = 0;
};

class IApiResult {
public:
    virtual ~IApiResult() = default;
    virtual void loginResultCallBack(const TextDictionary& result, bool error) = 0;
};

// The code is a single byte, so event codes run from 0 to 255.
struct GameEvent {
    std::uint8_t eventCode = 0;
    RoomValue content;
    int senderId = 0;
};

class IGameEvent {
public:
    virtual ~IGameEvent() = default;
    virtual void receivedStartMatchingPlayersEvent(const GameEvent& event) = 0;
    virtual void receivedSetGamePlayersEvent(const GameEvent& event) = 0;
    virtual void receivedStartGamePlayEvent(const GameEvent& event) = 0;
    virtual void receivedPlayerJoinedGameEvent(const GameEvent& event) = 0;
    virtual void receivedPlayerLeftGameEvent(const GameEvent& event) = 0;
    virtual void receivedShuffleCardEvent(const GameEvent& event) = 0;
    virtual void receivedPlayerTurnEvent(const GameEvent& event) = 0;
    virtual void receivedPlayerPackEvent(const GameEvent& event) = 0;
};

class IAlertResult {
public:
    virtual ~IAlertResult() = default;
    // The argument is the popup whose button was clicked, which the receiver needs in order to
    // close it.
    virtual void btnAlertOkClicked(Ref<SceneObject> alert) = 0;
    virtual void btnAlertCancelClicked(Ref<SceneObject> alert) = 0;
};

class IUserLoginResult {
public:
    virtual ~IUserLoginResult() = default;
    // Shares its name with the method of IApiResult but has no error flag. A class that implements
    // both interfaces has to override both overloads.
    virtual void loginResultCallBack(const TextDictionary& result) = 0;
};
