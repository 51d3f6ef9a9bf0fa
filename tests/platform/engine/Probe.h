/*
 * Supplies two components for engine tests: one records the lifecycle hooks it receives in a diary
 * common to its instances, so that a test can compare their order across objects, and the other
 * declares its fields through the scene macros.
 */
#pragma once

#include "platform/engine/SceneComponent.h"
#include "platform/ui/Button.h"

// Writes its hooks into a shared diary.
class Probe : public SceneComponent {
    Q_OBJECT

public:
    // Static, so entries outlast the probes that wrote them, even their "destroy".
    static inline QStringList diary;

    Routine CountSeconds(int seconds) {
        for (int i = 1; i <= seconds; ++i) {
            co_await Seconds(1);
            Note(QString::number(i));
        }
    }
    // A probe named "a" that starts adds "a:start".
    Q_INVOKABLE void Note(const QString& what) { diary << objectName() + ":" + what; }
    Q_INVOKABLE void Fail() { throw std::runtime_error("on purpose"); }

protected:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

class Wired : public SceneComponent {
    Q_OBJECT

public:
    // A field may share its type's name.
    SCENE_REF(Probe, Probe)
    SCENE_REF_OPTIONAL(QQmlComponent, Row)
    SCENE_REFS(Button, Buttons)
    SCENE_VALUE(QString, Caption)
};
