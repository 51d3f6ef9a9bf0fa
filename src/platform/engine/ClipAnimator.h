#pragma once

#include <QEasingCurve>

#include "platform/engine/SceneComponent.h"

// Animations that a scene draws up and code plays by name, on the game's clock:
//
//   ClipAnimator {
//       Clip {
//           name: "See State"; duration: 0.4
//           Track { target: cards; property: "scaleX"; keys: [[0, 1], [0.2, 0], [0.4, 1]] }
//           ClipEvent { at: 0.2; onReached: Handler.call(relay, "ShowCards") }
//       }
//   }

// One property over time. A key is [seconds, value]; the value is a number or a colour.
class Track : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* target MEMBER target_ REQUIRED)
    Q_PROPERTY(QByteArray property MEMBER property_ REQUIRED)
    Q_PROPERTY(QVariantList keys MEMBER keys_ REQUIRED)
    // Between each two keys: Easing.OutBack and so on.
    Q_PROPERTY(int easing MEMBER easing_)

public:
    void Apply(double time) const;

private:
    Ref<QObject> target_;
    QByteArray property_;
    QVariantList keys_;
    int easing_ = QEasingCurve::InOutQuad;
};

class ClipEvent : public QObject {
    Q_OBJECT
    Q_PROPERTY(double at MEMBER at REQUIRED)

public:
    double at = 0;

signals:
    void reached();
};

class Clip : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name MEMBER name REQUIRED)
    Q_PROPERTY(double duration MEMBER duration REQUIRED)
    Q_PROPERTY(bool loop MEMBER loop)
    Q_CLASSINFO("DefaultProperty", "_parts")

public:
    SCENE_REFS(QObject, parts)
    QString name;
    double duration = 0;
    bool loop = false;

    void Apply(double time) const;
};

class ClipAnimator : public SceneComponent {
    Q_OBJECT
    // A clip that starts whenever the object is shown.
    Q_PROPERTY(QString autoplay MEMBER autoplay_)
    // A clip that rests at its end (the default) or is wound back to its first keys when the animator is stopped.
    Q_PROPERTY(bool rewindOnStop MEMBER rewindOnStop_)
    Q_CLASSINFO("DefaultProperty", "_clips")

public:
    SCENE_REFS(Clip, clips)

    // From its beginning, in place of the clip that was playing. It advances while enabled and shown.
    Q_INVOKABLE void Play(const QString& name);
    Q_INVOKABLE void Stop();
    // Empty when nothing plays.
    QString Playing() const { return playing_ ? playing_->name : QString(); }

    void SetEnabled(bool enabled) { running_ = enabled; }
    bool IsEnabled() const { return running_; }

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    QString autoplay_;
    bool rewindOnStop_ = false;
    bool running_ = true;
    Ref<Clip> playing_;
    Ref<Clip> lastPlayed_;
    double time_ = 0;
};
