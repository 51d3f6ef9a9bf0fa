#pragma once

#include <QElapsedTimer>
#include <QQmlEngine>
#include <QTimer>
#include <map>
#include <optional>
#include <random>

#include "platform/engine/Clock.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameWindow.h"
#include "platform/engine/LifeCycle.h"
#include "platform/engine/MainThreadDispatcher.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Tween.h"

// The window, the scene in it, and the frame that drives everything. There is one at a time.
class Engine : public QObject {
public:
    explicit Engine(std::uint64_t randomSeed = std::random_device{}());
    ~Engine() override;

    static Engine& Get();
    // Stands up the QML engine and starts compiling "scenes/NAME.qml" on Qt's loader thread, for the next Engine to
    // take both: the compile, most of it Qt Quick's own types, goes on while this thread does the rest of the start.
    static void Prepare(const QString& firstScene);

    // One frame: starts, service callbacks, fixed steps, frame hooks, routines, tweens, destruction, the scene load.
    void Step();
    // Steps from now on as real time passes; a speed of 10 makes ten seconds of one.
    void RunInRealTime(double speed = 1);

    // Loads "scenes/NAME.qml", of whichever folder, at the end of the frame.
    void LoadScene(const QString& name) { pendingScene_ = name; }
    // Loads the first scene at once, to be drawn before anything lives. The first step begins with standUp, which makes
    // what the scene needs, and ends with the scene's start, as for a scene loaded in that step.
    void ShowFirst(const QString& name, std::function<void()> standUp);
    const QString& ActiveScene() const { return activeScene_; }
    Ref<SceneObject> SceneRoot() const { return sceneRoot_; }
    // Drawn above the scene, and untouched by scene loads.
    SceneObject& LongLivedLayer() const { return *longLivedLayer_; }
    // The first active object with that objectName, or null.
    Ref<SceneObject> Find(const QString& name) const;
    // Retires and deletes every object now, so that their last hooks still find the services.
    void DestroyEverything();

    // Throws when "templates/NAME.qml" is missing.
    QQmlComponent& Template(const QString& name);
    Ref<SceneObject> Instantiate(QQmlComponent& source, QQuickItem& parent);
    void DestroyAtEndOfFrame(QObject* objectOrComponent) { doomed_.push_back(objectOrComponent); }

    // True for the one frame after the key went down.
    bool BackKeyDown() const { return backKeyDown_; }
    void SetPaused(bool paused);

    // From min up to, but not including, max.
    int RandomRange(int min, int max);
    std::mt19937_64& Random() { return random_; }

    // Where services hand out the callbacks that they have queued.
    Event<> OnServicePoint;

    Clock& Time() { return clock_; }
    GameWindow& Window() { return window_; }
    QQmlEngine& Qml() { return *qml_; }
    LifeCycle& Components() { return components_; }
    RoutineRunner& Routines() { return routines_; }
    TweenRunner& Tweens() { return tweens_; }
    MainThreadDispatcher& Dispatcher() { return dispatcher_; }

private:
    QQmlComponent& Compiled(const QString& kind, const QString& name);
    void StepAsDue(double speed);
    void SwitchScene(const QString& name);
    void DestroyDoomed();

    Clock clock_;
    std::mt19937_64 random_;
    std::unique_ptr<QQmlEngine> qml_;
    GameWindow window_;
    LifeCycle components_;
    RoutineRunner routines_;
    TweenRunner tweens_;
    MainThreadDispatcher dispatcher_;
    std::map<QString, std::unique_ptr<QQmlComponent>> compiled_;

    SceneObject* sceneLayer_;
    SceneObject* longLivedLayer_;
    Ref<SceneObject> sceneRoot_;
    QString activeScene_;
    std::optional<QString> pendingScene_;
    std::function<void()> standUp_;
    bool sceneHeld_ = false;
    std::vector<Ref<QObject>> doomed_;

    double fixedTime_ = 0;
    bool backKeyPressed_ = false;
    bool backKeyDown_ = false;
    bool paused_ = false;

    QTimer frameTimer_;
    QElapsedTimer sinceLastStep_;
    double framesDue_ = 0;
};
