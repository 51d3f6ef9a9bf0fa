#pragma once

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlListProperty>
#include <vector>

#include "platform/engine/Ref.h"

inline constexpr char kQmlModule[] = "TeenPatti";

// Queues a registration until the first engine starts.
bool AddQmlRegistration(void (*registration)());
// Makes the registrations that are queued, from any thread; an engine that starts meanwhile waits for them.
void RegisterQmlTypes();

// In a class's .cpp: lets scenes declare it under its own name, after "import TeenPatti".
#define REGISTER_COMPONENT(Type) REGISTER_QML_TYPE(Type, #Type)
#define REGISTER_QML_TYPE(Type, qmlName)                     \
    [[maybe_unused]] static const bool k##Type##Registered = \
        AddQmlRegistration([] { qmlRegisterType<Type>(kQmlModule, 1, 0, qmlName); });

// Fields that a scene sets. A QML property cannot begin with a capital, so each is known there as "_" and its name:
//
//   SCENE_REF(Button, PackButton)           _PackButton: packButton       the scene fails to load without it
//   SCENE_REF_OPTIONAL(Label, Caption)      _Caption: caption
//   SCENE_REFS(Sprite, Cards)               _Cards: [card1, card2]
//   SCENE_VALUE(QString, OnSprite)          _OnSprite: "icons/check"
#define SCENE_REF(Type, name)                        \
    Q_PROPERTY(::Type* _##name MEMBER name REQUIRED) \
    Ref<::Type> name;
#define SCENE_REF_OPTIONAL(Type, name)      \
    Q_PROPERTY(::Type* _##name MEMBER name) \
    Ref<::Type> name;
#define SCENE_REFS(Type, name)                                        \
    Q_PROPERTY(QQmlListProperty<QObject> _##name READ name##Property) \
    QQmlListProperty<QObject> name##Property() {                      \
        return ListProperty(this, name);                              \
    }                                                                 \
    std::vector<Ref<::Type>> name;
#define SCENE_VALUE(Type, name)          \
    Q_PROPERTY(Type _##name MEMBER name) \
    Type name{};

template <class T>
QQmlListProperty<QObject> ListProperty(QObject* owner, std::vector<Ref<T>>& refs) {
    using List = QQmlListProperty<QObject>;
    static constexpr auto refsOf = [](List* list) { return static_cast<std::vector<Ref<T>>*>(list->data); };
    return List(
        owner, &refs, [](List* list, QObject* item) { refsOf(list)->push_back(dynamic_cast<T*>(item)); },
        [](List* list) { return std::ssize(*refsOf(list)) + qsizetype{0}; },
        [](List* list, qsizetype index) -> QObject* { return refsOf(list)->at(index); },
        [](List* list) { refsOf(list)->clear(); });
}
