#pragma once

#include <QString>
#include <functional>

// Settles on OpenGL where a graphics card does it, and on Qt's software renderer elsewhere. A choice made in the
// environment (QT_QUICK_BACKEND, QSG_RHI_BACKEND) stands. Call it before the first window is made.
void ChooseRenderer();

// Whether a graphics card draws: never while DEVICES (as /dev) holds none of the nodes that Linux reaches one by, and
// otherwise as the probe finds.
bool DrawsWithOpenGl(const QString& devices, const std::function<bool()>& probe);
