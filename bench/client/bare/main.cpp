// The least that a Qt Quick program does, for the game's start to be compared with.

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char** argv) {
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine qml;
    qml.loadData("import QtQuick; Window { width: 1280; height: 720; visible: true }");
    return QGuiApplication::exec();
}
