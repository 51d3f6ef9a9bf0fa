#pragma once

#include <QByteArray>

#include "platform/engine/Picture.h"

// For bytes that anybody may have made: nothing unless they are a PNG or JPEG of a sane size. A large picture is
// scaled down, since none is shown larger than a portrait.
Picture DecodePicture(QByteArray bytes);
