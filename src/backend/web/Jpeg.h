#pragma once

#include <QByteArrayView>
#include <QSize>
#include <optional>

namespace backend {

// The size of a picture that has a whole JPEG's structure. The pixels are not decoded: the server shows no pictures,
// and so need not run a decoder on what strangers send.
std::optional<QSize> JpegSize(QByteArrayView file);

}  // namespace backend
