/*
 * Lets a scene attach itself, connect, log in, join a game and ask for the score without depending
 * on the concrete controller.
 */
#pragma once

#include <QString>

#include "foundation/records/GameType.h"

class IBaseScene;

// GameController as the scenes see it.
class IGameController {
public:
    virtual void AttachScene(IBaseScene* scene) = 0;
    virtual void DetachScene() = 0;
    virtual void ConnectToServer() = 0;
    virtual void JoinGame(GameType type) = 0;
    virtual void GetScore() = 0;
    virtual void GuestLogin() = 0;
    virtual void FacebookLogin(const QString& facebookId, const QString& userName, const QString& email,
                               const QString& profilePic) = 0;

protected:
    // Protected and non-virtual, so a controller cannot be deleted through this interface.
    ~IGameController() = default;
};
