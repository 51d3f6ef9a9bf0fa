#pragma once

#include <QColor>
#include <QEasingCurve>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Geometry.h"

class SceneObject;
class TweenState;

// Numbers, points and colours.
QVariant Interpolate(const QVariant& from, const QVariant& to, double fraction);

// A handle to an animation that starts by itself on the next frame, from the value that its target has then. It is
// killed when it finishes or its target is gone; an empty or killed handle is harmless.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;

    static Tween Move(SceneObject* target, Vec2 position, double seconds, bool snapToUnits = false);
    static Tween LocalMove(SceneObject* target, Vec2 position, double seconds);
    static Tween Scale(SceneObject* target, Vec2 scale, double seconds);
    static Tween Color(SceneObject* graphic, QColor color, double seconds);
    // Any Qt property that Interpolate knows, such as "posX", "opacity" or "verticalPosition".
    static Tween Property(QObject* target, const char* name, QVariant to, double seconds);
    static Tween Value(const QObject* target, std::function<QVariant()> get, std::function<void(const QVariant&)> set,
                       QVariant to, double seconds);

    // Plays what is appended to it in turn.
    static Tween Sequence();
    Tween Append(const Tween& step) const;
    // Plays beside the step appended last.
    Tween Join(const Tween& step) const;
    Tween AppendInterval(double seconds) const;
    Tween AppendCallback(const QObject* owner, std::function<void()> callback) const;

    // The default is QEasingCurve::OutQuad.
    Tween SetEase(QEasingCurve::Type ease) const;
    Tween SetDelay(double seconds) const;
    // Each round restarts from the first round's values.
    Tween SetLoops(int rounds) const;
    Tween OnComplete(const QObject* owner, std::function<void()> callback) const;
    Tween OnKill(const QObject* owner, std::function<void()> callback) const;

    bool IsActive() const;
    void Kill() const;

private:
    explicit Tween(const std::shared_ptr<TweenState>& state) : state_(state) {}
    static Tween Start(const std::shared_ptr<TweenState>& state);
    Tween With(const std::function<void(TweenState&)>& change) const;

    std::weak_ptr<TweenState> state_;
};

class TweenRunner {
public:
    void Add(std::shared_ptr<TweenState> tween) { tweens_.push_back(std::move(tween)); }
    void Step(double seconds);

private:
    std::vector<std::shared_ptr<TweenState>> tweens_;
};
