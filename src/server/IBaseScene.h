#pragma once

// What GameController tells the scene that attached itself last. It must be a QObject.
class IBaseScene {
public:
    virtual void ServerConnected() = 0;
    virtual void ServerDisconnected() = 0;
    virtual void RoomJoinSuccess() = 0;
    virtual void RoomJoinFailure() = 0;
    virtual void LoginSuccessfully() = 0;

protected:
    ~IBaseScene() = default;
};
