#pragma once

#include <gmock/gmock.h>

#include <QPointer>
#include <QStringList>

#include "platform/engine/Engine.h"

void PrintTo(const QString& text, std::ostream* out);

// Plays the running engine as a person would, on a stepped clock. Any warning or error in the log fails the test,
// unless it was expected.
class Stage : public testing::Test {
public:
    Stage();
    ~Stage() override;

    // Shows the engine's window and waits until it takes input.
    static void OpenWindow();

    virtual void StepFrame();
    void Step(double seconds);
    [[nodiscard]] testing::AssertionResult StepUntil(const std::function<bool()>& condition, double maxSeconds = 30);

    // By objectName, among what is on screen; "parent/child" looks for one below the other. Of several it takes the
    // one drawn last. Find gives null, and Get throws, when there is none.
    static Ref<SceneObject> Find(const QString& path);
    template <class T = SceneObject>
    static T& Get(const QString& path) {
        const Ref<SceneObject> object = Find(path);
        T* found = object ? object->GetComponentInChildren<T>().get() : nullptr;
        if (!found) throw std::runtime_error(NotOnScreen(path));
        return *found;
    }
    static QString TextOf(const QString& path);
    // The texts of all labels on screen, and whether one of them contains the given text.
    static QStringList Texts();
    static bool Sees(const QString& text);
    static QStringList ClippedTexts();

    // Real mouse and key events, so that whatever lies on top gets them. Each is followed by one frame.
    void Click(const QString& path);
    void Click(QQuickItem& item, QPointF fraction = {0.5, 0.5});
    void ClickText(const QString& text);
    // A tap at the place, this long after the last click or tap by the input events' own clock, and one frame. Clicks
    // lie too far apart to make a double tap; a quick series of these is one gesture. The game's clock is the
    // caller's to move. Gives the item that took the press, or null.
    QPointer<QQuickItem> TapSoonAfter(QPoint at, double seconds);
    static QPoint PlaceOf(QQuickItem& item, QPointF fraction = {0.5, 0.5});
    // Replaces what the field holds.
    void Type(const QString& path, const QString& text);
    void PressKey(Qt::Key key);

    // Lets popups finish opening, then saves build/screens/NAME.png.
    void Snapshot(const QString& name, double settleSeconds = 0.25);

    // Lets warnings and errors that contain the text pass.
    void ExpectProblem(const QString& text) { expectedProblems_ << text; }
    bool Logged(const QString& text) const;
    void ClearLog() { log_.clear(); }

private:
    static std::string NotOnScreen(const QString& path);

    QObject listener_;
    QStringList log_;
    QStringList expectedProblems_;
};

// A stage with a bare engine of its own.
class EngineStage : public Stage {
public:
    EngineStage() { OpenWindow(); }

    // Makes the QML text the scene's content. QtQuick and TeenPatti are imported, and "../lobby" is src/lobby.
    Ref<SceneObject> Show(const QString& qml);

protected:
    Engine engine_{1};
};
