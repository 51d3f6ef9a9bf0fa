#pragma once

// Settles on OpenGL where a graphics card does it, and on Qt's software renderer elsewhere. A choice made in the
// environment (QT_QUICK_BACKEND, QSG_RHI_BACKEND) stands. Call it before the first window is made.
void ChooseRenderer();
