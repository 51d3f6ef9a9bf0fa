#include "backend/net/RawSocket.h"

#include <sys/socket.h>

#include <QDeadlineTimer>
#include <QtEndian>

#include "platform/services/rooms/wire/Frames.h"

RawSocket::RawSocket(int port, const QHostAddress& from) {
    // Without a bound Qt would read on the test's behalf.
    socket_.setReadBufferSize(4096);
    socket_.bind(from);
    const bool v6 = from.protocol() == QAbstractSocket::IPv6Protocol;
    socket_.connectToHost(v6 ? QHostAddress::LocalHostIPv6 : QHostAddress::LocalHost, port);
    socket_.waitForConnected();
}

QByteArray RawSocket::Frame(const QByteArray& payload, Opcode opcode, bool last, quint64 declared) {
    constexpr char kTopBit = '\x80';
    constexpr quint64 kShortLengths = 126;
    const quint64 length = declared ? declared : payload.size();
    const quint64_be big(length);
    const QByteArray eight(reinterpret_cast<const char*>(&big), sizeof big);

    QByteArray frame(1, static_cast<char>(static_cast<char>(opcode) | (last ? kTopBit : 0)));
    if (length < kShortLengths) {
        frame += static_cast<char>(kTopBit | length);
    } else {
        frame += length <= 0xFFFF ? '\xFE' + eight.right(2) : '\xFF' + eight;
    }
    const QByteArray maskThatChangesNothing(4, '\0');
    return frame + maskThatChangesNothing + payload;
}

bool RawSocket::Write(const QByteArray& bytes) {
    if (socket_.state() != QAbstractSocket::ConnectedState) return false;
    socket_.write(bytes);
    while (socket_.bytesToWrite() > 0 && socket_.waitForBytesWritten()) {
    }
    return socket_.state() == QAbstractSocket::ConnectedState;
}

bool RawSocket::IsCutOffWhileRepeating(const QByteArray& bytes) {
    const QByteArray batch = bytes.repeated(std::max<qsizetype>(1, (64 << 10) / bytes.size()));
    for (const QDeadlineTimer deadline(std::chrono::seconds(30)); !deadline.hasExpired();) {
        if (!Write(batch)) return true;
    }
    return false;
}

QByteArray RawSocket::ReadUntil(const QByteArray& text) {
    QByteArray received = socket_.readAll();
    while (!received.contains(text) && socket_.waitForReadyRead()) received += socket_.readAll();
    return received;
}

bool RawSocket::Finish() {
    shutdown(static_cast<int>(socket_.socketDescriptor()), SHUT_WR);
    do {
        socket_.readAll();
    } while (socket_.waitForReadyRead());
    return socket_.state() == QAbstractSocket::UnconnectedState;
}

bool RawSocket::Sit(const QString& room, const QString& lobby) {
    const auto exchange = [this](const frames::FromClient& frame, const QByteArray& answer) {
        return Write(Frame(frames::EncodeFromClient(frame))) && ReadUntil(answer).contains(answer);
    };
    const WebRpcParams login{{"UserType", "Practice"}, {"DeviceId", QString::number(socket_.localPort())}};
    return Write(kUpgrade) && ReadUntil("\r\n\r\n").contains(" 101 ") &&
           exchange(frames::Hello{"teenpatti", "v2"}, "welcome") &&
           exchange(frames::WebRpc{"CreateProfile", login}, "\"answer\"") &&
           exchange(frames::Join{frames::JoinMode::JoinOrCreate, room, {lobby}}, "\"joined\"");
}
