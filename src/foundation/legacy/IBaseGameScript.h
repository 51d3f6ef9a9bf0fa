#pragma once

#include "foundation/legacy/Receivers.h"
#include "platform/engine/SceneComponent.h"

// A screen of the older layer. It overrides what it wants to hear of.
class IBaseGameScript : public SceneComponent, public IGameEvent {
    Q_OBJECT

public:
    // The type is one of GameConstants::RESULT_*.
    virtual void serverResult(const std::optional<TextDictionary>& /*result*/, int /*resultType*/, bool /*error*/,
                              const QString& /*message*/, int /*errorCode*/) {}

    void receivedStartMatchingPlayersEvent(const GameEvent&) override {}
    void receivedSetGamePlayersEvent(const GameEvent&) override {}
    void receivedStartGamePlayEvent(const GameEvent&) override {}
    void receivedPlayerJoinedGameEvent(const GameEvent&) override {}
    void receivedPlayerLeftGameEvent(const GameEvent&) override {}
    void receivedPlayerTurnEvent(const GameEvent&) override {}
    void receivedPlayerPackEvent(const GameEvent&) override {}
    void receivedShuffleCardEvent(const GameEvent&) override {}
};
