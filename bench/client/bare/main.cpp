// The least that a Qt Quick program does, for the game's start and memory to be compared with.

#include <QGuiApplication>
#include <QQmlApplicationEngine>

// An argument such as 3840x2160 sizes the window; it is 1280 x 720 otherwise.
int main(int argc, char** argv) {
    const QGuiApplication application(argc, argv);
    const QStringList size = application.arguments().value(1, "1280x720").split('x');
    QQmlApplicationEngine qml;
    qml.loadData(QStringLiteral("import QtQuick; Window { width: %1; height: %2; visible: true }")
                     .arg(size.value(0).toInt())
                     .arg(size.value(1).toInt())
                     .toUtf8());
    return QGuiApplication::exec();
}
