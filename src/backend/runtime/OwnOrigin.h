#pragma once

#include <QByteArray>

namespace backend {

// Players at one table may know the server by different names. So an address on this server is written with this
// origin, and each connection puts in the name by which its own client came.
inline constexpr auto kOwnOrigin = "http://own-host.invalid";

inline QByteArray WithOwnOrigin(QByteArray frame, const QByteArray& host) {
    if (frame.contains(kOwnOrigin)) frame.replace(kOwnOrigin, "http://" + host);
    return frame;
}

}  // namespace backend
