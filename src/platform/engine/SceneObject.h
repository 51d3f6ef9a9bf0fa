#pragma once

#include <QQuickItem>
#include <vector>

#include "platform/engine/Geometry.h"
#include "platform/engine/QmlTypes.h"
#include "platform/engine/Ref.h"

class SceneComponent;

// An item that code may show, hide, move and hang components on.
//
// In a scene, switch one off with "active: false". Place one that code moves with posX and posY, not with anchors.
class SceneObject : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(bool active READ IsActiveSelf WRITE SetActive NOTIFY activeChanged)
    Q_PROPERTY(double posX READ PosX WRITE SetPosX)
    Q_PROPERTY(double posY READ PosY WRITE SetPosY)
    Q_PROPERTY(double scaleX READ ScaleX WRITE SetScaleX)
    Q_PROPERTY(double scaleY READ ScaleY WRITE SetScaleY)
    // An inner item, such as a Grid, that holds this object's children and lays them out.
    Q_PROPERTY(QQuickItem* container MEMBER container_)

public:
    explicit SceneObject(QQuickItem* parent = nullptr) : QQuickItem(parent) {}

    void SetActive(bool active);
    bool IsActiveSelf() const { return active_; }
    bool IsActiveInHierarchy() const { return isVisible(); }

    // Of the object's centre.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position);
    Vec2 Position() const;
    void SetPosition(Vec2 position);

    Vec2 LocalScale() const;
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(double scale) { SetLocalScale({scale, scale}); }

    // Degrees, counter-clockwise.
    double Angle() const { return -rotation(); }
    void SetAngle(double degrees) { setRotation(-degrees); }
    void Rotate(double degrees) { SetAngle(std::fmod(Angle() + degrees, 360)); }

    // The nearest scene object above this one.
    Ref<SceneObject> Parent() const;
    // Keeps the local position.
    void SetParent(SceneObject* parent);
    // In drawing order, without those about to be destroyed.
    std::vector<Ref<SceneObject>> Children() const;
    QQuickItem* Container() { return container_ ? container_.data() : this; }

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(INT_MAX); }

    // The object itself when it is a T, else its first component that is one; null when there is none.
    template <class T>
    Ref<T> GetComponent() {
        return dynamic_cast<T*>(Search(IsA<T>, false));
    }
    // The same, going on through everything below the object.
    template <class T>
    Ref<T> GetComponentInChildren() {
        return dynamic_cast<T*>(Search(IsA<T>, true));
    }
    // On an active object the component is created and enabled before this returns.
    template <class T>
    Ref<T> AddComponent() {
        T* component = new T;
        Adopt(component);
        return component;
    }

    // A new child, made from a template of the scene or from a named one ("templates/NAME.qml").
    Ref<SceneObject> Instantiate(QQmlComponent* source);
    Ref<SceneObject> Instantiate(const QString& templateName);

    // Both take effect at the end of the frame.
    void Destroy();
    void DestroyChildren();
    void KeepAcrossScenes();

signals:
    void activeChanged();

protected:
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    class Stretch;

    template <class T>
    static bool IsA(QObject* object) {
        return dynamic_cast<T*>(object) != nullptr;
    }
    QObject* Search(bool (*matches)(QObject*), bool deep);
    void Adopt(SceneComponent* component);

    double PosX() const { return LocalPosition().x(); }
    double PosY() const { return LocalPosition().y(); }
    void SetPosX(double x);
    void SetPosY(double y);
    double ScaleX() const { return stretchFactors_.x(); }
    double ScaleY() const { return stretchFactors_.y(); }
    void SetScaleX(double x) { SetStretch({x, ScaleY()}); }
    void SetScaleY(double y) { SetStretch({ScaleX(), y}); }
    void SetStretch(Vec2 factors);
    void FollowParentSize();
    void Place();

    bool active_ = true;
    bool doomed_ = false;
    // Once set, the position from the parent's centre holds through changes of either size.
    std::optional<double> posX_;
    std::optional<double> posY_;
    std::array<QMetaObject::Connection, 2> parentSizeWatch_;
    Vec2 stretchFactors_{1, 1};
    Stretch* stretch_ = nullptr;
    QPointer<QQuickItem> container_;
};
