#pragma once

#include "platform/engine/SceneComponent.h"
#include "server/IBaseScene.h"

// Base of the scene scripts that attach themselves to GameController.
class BaseScene : public SceneComponent, public IBaseScene {
    Q_OBJECT

public:
    void ServerConnected() override {}
    void ServerDisconnected() override {}
    void LoginSuccessfully() override {}
    void RoomJoinSuccess() override {}
    void RoomJoinFailure() override {}
};
