#pragma once

#include <QTcpSocket>

// A client that keeps to no protocol but what the test writes.
class RawSocket {
public:
    enum class Opcode : char { Continuation = 0, Text = 1, Ping = 9 };

    static constexpr auto kUpgrade =
        "GET / HTTP/1.1\r\nHost: localhost\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
        "Sec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\nSec-WebSocket-Version: 13\r\n\r\n";

    // From an address of the loopback interface, to the server's port on the loopback of the same family.
    explicit RawSocket(int port, const QHostAddress& from = QHostAddress(QHostAddress::LocalHost));

    // A WebSocket frame as a client sends it. `declared` is the length that it claims, where that is not its own.
    static QByteArray Frame(const QByteArray& payload, Opcode opcode = Opcode::Text, bool last = true,
                            quint64 declared = 0);

    // False once the server has hung up.
    bool Write(const QByteArray& bytes);
    // Whether the server hangs up while the bytes are written over and over.
    bool IsCutOffWhileRepeating(const QByteArray& bytes);
    // What has come by the time that the text has, or the server has hung up.
    QByteArray ReadUntil(const QByteArray& text);
    // Says that nothing more will come, and waits for the server to hang up.
    bool Finish();

    // Upgrades, logs in for practice and joins the room, which is in the lobby given.
    bool Sit(const QString& room, const QString& lobby);

private:
    QTcpSocket socket_;
};
