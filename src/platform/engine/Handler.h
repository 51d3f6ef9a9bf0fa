#pragma once

#include <QObject>
#include <QVariant>

// Binds a Q_INVOKABLE handler in a scene:  onClicked: Handler.call(lobby, "OnClickTable", "Open")
// A direct call from QML would let an exception unwind through the JavaScript engine.
class Handler : public QObject {
    Q_OBJECT

public:
    Q_INVOKABLE void call(QObject* target, const QString& method, QVariant argument = {});
};
