#include "platform/services/DesktopDevice.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QWindow>

void DesktopDevice::Quit() {
    // Queued, so that the frame ends and its last messages leave.
    QMetaObject::invokeMethod(qGuiApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

// The nearest a desktop has: a window in the background asks for attention.
void DesktopDevice::Vibrate() {
    constexpr int kAlertMilliseconds = 1500;
    for (QWindow* window : QGuiApplication::topLevelWindows()) window->alert(kAlertMilliseconds);
}

void DesktopDevice::Browse(const QUrl& url) {
    QDesktopServices::openUrl(url);
}
