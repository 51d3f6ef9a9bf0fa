#pragma once

#include <QPointer>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>

[[noreturn]] void ThrowMissingReference();

// A weak pointer to a QObject, or to an interface that one implements. Gone reads as null, and using a null one
// throws, which ends only the handler or routine that tried.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : guard_(AsObject(target)), target_(target) {}
    template <class U>
    Ref(const Ref<U>& other) requires std::is_convertible_v<U*, T*> : Ref(other.get()) {}

    T* get() const { return guard_ ? target_ : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!guard_) ThrowMissingReference();
        return *target_;
    }

private:
    static const QObject* AsObject(T* target) {
        if constexpr (std::is_base_of_v<QObject, T>) {
            return target;
        } else {
            return dynamic_cast<const QObject*>(target);
        }
    }

    QPointer<const QObject> guard_;
    T* target_ = nullptr;
};
