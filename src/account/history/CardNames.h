#pragma once

#include <QStringList>

#include "platform/engine/Picture.h"

// A history writes a hand as "2_14,0_9,3_9".
inline QStringList CardNames(const QString& hand) {
    return hand.split(',', Qt::SkipEmptyParts);
}

inline Picture CardPicture(const QString& name) {
    return "cards/" + name;
}
