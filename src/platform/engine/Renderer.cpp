#include "platform/engine/Renderer.h"

#include <QDir>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>

namespace {

// Without OpenGL Qt would abort. Emulated OpenGL paints the whole window for every frame, where the software renderer
// paints what has changed.
bool HasAcceleratedOpenGl() {
    QOpenGLContext context;
    if (!context.create()) return false;
    QOffscreenSurface surface;
    surface.create();
    if (!context.makeCurrent(&surface)) return false;

    const QByteArray renderer = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
    context.doneCurrent();
    return !renderer.contains("llvmpipe") && !renderer.contains("softpipe");
}

}  // namespace

// Looking costs nothing. Without a device the probe can only find emulated OpenGL, and loading it took about 50 ms of
// every start in an X window, and left 57 MB behind.
bool DrawsWithOpenGl(const QString& devices, const std::function<bool()>& probe) {
    constexpr auto kNodes = QDir::Files | QDir::System;
    const bool hasDevice = !QDir(devices + "/dri").entryList({"card*", "renderD*"}, kNodes).isEmpty() ||
                           !QDir(devices).entryList({"nvidia*", "dxg", "mali*", "kgsl*", "galcore"}, kNodes).isEmpty();
    return hasDevice && probe();
}

void ChooseRenderer() {
    if (!qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") || !qEnvironmentVariableIsEmpty("QSG_RHI_BACKEND")) return;
#ifdef Q_OS_LINUX
    const bool openGl = DrawsWithOpenGl("/dev", HasAcceleratedOpenGl);
#else
    const bool openGl = HasAcceleratedOpenGl();
#endif
    if (!openGl) QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}
