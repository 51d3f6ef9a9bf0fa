#pragma once

#include <QByteArray>
#include <QString>

// Carries whole frames, in order, between a room client and its server.
class RoomTransport {
public:
    class Receiver {
    public:
        virtual void OnOpened() = 0;
        virtual void OnFrame(const QByteArray& frame) = 0;
        // Also ends an attempt that never opened.
        virtual void OnClosed(const QString& reason) = 0;

    protected:
        ~Receiver() = default;
    };

    virtual ~RoomTransport() = default;

    // Gives up any earlier connection.
    virtual void Open(const QString& address, Receiver& receiver) = 0;
    virtual void Send(const QByteArray& frame) = 0;
    virtual void Flush() = 0;
    // The receiver hears nothing after this.
    virtual void Close() = 0;
};
