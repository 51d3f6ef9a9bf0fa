#include "platform/engine/Renderer.h"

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

void ChooseRenderer() {
    if (!qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") || !qEnvironmentVariableIsEmpty("QSG_RHI_BACKEND")) return;
    if (!HasAcceleratedOpenGl()) QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}
