/*
 * Calls a method by its name on behalf of QML, through Qt's meta-object system, and logs an
 * exception under that name. The method is looked up by name and argument count, then the argument
 * is converted to the parameter's type.
 */
#include "platform/engine/Handler.h"

#include <QMetaMethod>

#include "platform/engine/Log.h"
#include "platform/engine/QmlTypes.h"

namespace {

[[maybe_unused]] const bool kRegistered = AddQmlRegistration([] {
    qmlRegisterSingletonType<Handler>(kQmlModule, 1, 0, "Handler", [](QQmlEngine*, QJSEngine*) { return new Handler; });
});

QMetaMethod FindMethod(const QMetaObject& type, const QString& name, int parameterCount) {
    // Inherited methods come first in the index, so searching from the end prefers the derived
    // class's own.
    for (int i = type.methodCount() - 1; i >= 0; --i) {
        const QMetaMethod method = type.method(i);
        if (method.name() == name.toUtf8() && method.parameterCount() == parameterCount) return method;
    }
    throw std::invalid_argument("No invokable handler " + name.toStdString());
}

}  // namespace

void Handler::call(QObject* target, const QString& method, QVariant argument) {
    Guarded(qUtf8Printable(method), [&] {
        const QMetaMethod handler = FindMethod(*Ref(target)->metaObject(), method, argument.isValid() ? 1 : 0);
        if (argument.isValid() && !argument.convert(handler.parameterMetaType(0))) {
            throw std::invalid_argument("The handler takes another kind of argument");
        }
        // The first slot is for the return value, which null discards.
        void* arguments[] = {nullptr, argument.data()};
        target->qt_metacall(QMetaObject::InvokeMetaMethod, handler.methodIndex(), arguments);
    });
}
