/*
 * Steps the engine frame by frame, sends it mouse and key events through QTest, and reads the
 * canvas's item tree to tell what is shown. Lookups and texts share one walk over the visible
 * items, so a hidden item is never found. The input helpers each end with a frame, so that its
 * effects can be seen on return. A log listener set up in the constructor watches for problems
 * throughout.
 */
#include "support/stage/Stage.h"

#include <QDir>
#include <QtTest/QTest>

#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"

namespace {

// Long journeys write a great deal, and only the recent past is ever asked about.
constexpr qsizetype kLogLinesKept = 5000;

// Visits what is on screen, in drawing order.
void VisitShown(QQuickItem& item, const std::function<void(QQuickItem&)>& visit) {
    // A hidden item hides its whole subtree, so the walk stops here.
    if (!item.isVisible()) return;
    visit(item);
    for (QQuickItem* child : item.childItems()) VisitShown(*child, visit);
}

std::vector<Label*> ShownLabels() {
    std::vector<Label*> labels;
    VisitShown(*Engine::Get().Window().Canvas(), [&](QQuickItem& item) {
        auto* label = qobject_cast<Label*>(&item);
        // Only the label's own opacity and colour count; a faded parent is not noticed.
        if (label && !label->Text().isEmpty() && label->opacity() > 0 && label->Color().alpha() > 0) {
            labels.push_back(label);
        }
    });
    return labels;
}

// Rows and columns are laid out just before drawing, and stepped frames are not drawn.
void LayOut(QQuickItem& item) {
    if (!item.isVisible()) return;
    // Children come first, since a row or column is sized by what it holds.
    for (QQuickItem* child : item.childItems()) LayOut(*child);
    item.ensurePolished();
}

}  // namespace

void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

Stage::Stage() {
    Log::CaptureQtMessages();
    Log::OnMessage().Add(&listener_, [this](const QString& text, const QString& where, LogType type) {
        if (log_.size() == kLogLinesKept) log_.removeFirst();
        // Kept before the check below, so Logged also finds the problems that were expected.
        log_ << text;
        const auto expected = [&](const QString& problem) { return text.contains(problem); };
        if (type == LogType::Message || std::ranges::any_of(expectedProblems_, expected)) return;
        ADD_FAILURE() << "Logged: " << text.toStdString() << " " << where.toStdString();
    });
}

Stage::~Stage() = default;

void Stage::OpenWindow() {
    GameWindow& window = Engine::Get().Window();
    window.show();
    window.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

void Stage::StepFrame() {
    Engine::Get().Step();
    QCoreApplication::sendPostedEvents();
    // Objects given to deleteLater go only when this event type is asked for by name, as no event
    // loop is running to do it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Stage::Step(double seconds) {
    // Rounded to whole frames: at 60 frames a second, 0.25 s would be 15.
    for (auto frames = std::lround(seconds * Clock::kFramesPerSecond); frames > 0; --frames) StepFrame();
}

testing::AssertionResult Stage::StepUntil(const std::function<bool()>& condition, double maxSeconds) {
    // The condition is tested before the first frame and again after the last, so a limit of 0
    // tests once and steps nothing.
    for (auto frames = std::lround(maxSeconds * Clock::kFramesPerSecond); !condition(); --frames) {
        if (frames == 0) {
            return testing::AssertionFailure()
                   << "not within " << maxSeconds << " s; on screen: " << Texts().join(" | ").toStdString();
        }
        StepFrame();
    }
    return testing::AssertionSuccess();
}

// Each name is looked for below all matches of the name before it, and the walk includes the
// parent itself. One missing name leaves no matches, which gives null, as does a last match that
// is no SceneObject.
Ref<SceneObject> Stage::Find(const QString& path) {
    std::vector<QQuickItem*> matches{Engine::Get().Window().Canvas()};
    for (const QString& name : path.split('/')) {
        for (QQuickItem* parent : std::exchange(matches, {})) {
            VisitShown(*parent, [&](QQuickItem& item) {
                if (item.objectName() == name) matches.push_back(&item);
            });
        }
    }
    return matches.empty() ? nullptr : qobject_cast<SceneObject*>(matches.back());
}

std::string Stage::NotOnScreen(const QString& path) {
    return (path + " is not on screen, which shows: " + Texts().join(" | ")).toStdString();
}

// An input field goes first, because the labels inside it need not hold what was typed.
QString Stage::TextOf(const QString& path) {
    if (const auto field = Get(path).GetComponent<InputField>()) return field->Text();
    return Get<Label>(path).Text();
}

QStringList Stage::Texts() {
    QStringList texts;
    for (const Label* label : ShownLabels()) texts << label->Text();
    return texts;
}

bool Stage::Sees(const QString& text) {
    return !Texts().filter(text).isEmpty();
}

QStringList Stage::ClippedTexts() {
    // Labels know whether they are truncated only after their layout is settled.
    LayOut(*Engine::Get().Window().Canvas());
    QStringList texts;
    for (const Label* label : ShownLabels()) {
        if (label->property("truncated").toBool()) texts << label->Text();
    }
    return texts;
}

void Stage::Click(const QString& path) {
    Click(Get(path));
}

void Stage::Click(QQuickItem& item, QPointF fraction) {
    QTest::mouseClick(&Engine::Get().Window(), Qt::LeftButton, {}, PlaceOf(item, fraction));
    StepFrame();
}

QPoint Stage::PlaceOf(QQuickItem& item, QPointF fraction) {
    LayOut(*Engine::Get().Window().Canvas());
    // In an item of 200 by 50, the default fraction is the local point (100, 25), which is then
    // mapped to the window.
    return item.mapToScene({item.width() * fraction.x(), item.height() * fraction.y()}).toPoint();
}

// QTest stamps each event a millisecond after the last, and moves its clock on by a double click after a release.
QPointer<QQuickItem> Stage::TapSoonAfter(QPoint at, double seconds) {
    GameWindow& window = Engine::Get().Window();
    // For 0.1 s this adds 100, takes off the interval that the last release added, and 1 more for
    // the millisecond that the press adds itself.
    QTest::lastMouseTimestamp += static_cast<int>(std::lround(seconds * 1000)) - QTest::mouseDoubleClickInterval - 1;
    QTest::mousePress(&window, Qt::LeftButton, {}, at, 1);
    // Must be read before the release, which ends the grab. The QPointer turns null if the frame
    // deletes the item.
    const QPointer taker = window.mouseGrabberItem();
    // Cancels the release's own millisecond, so it carries the same time as the press.
    QTest::lastMouseTimestamp -= 1;
    QTest::mouseRelease(&window, Qt::LeftButton, {}, at, 1);
    StepFrame();
    return taker;
}

void Stage::ClickText(const QString& text) {
    const auto labels = ShownLabels();
    // Searched from the end, so the label drawn last wins. The whole text must match, unlike in
    // Sees.
    const auto found = std::ranges::find(labels.rbegin(), labels.rend(), text, &Label::Text);
    if (found == labels.rend()) throw std::runtime_error(NotOnScreen(text));
    Click(**found);
}

void Stage::Type(const QString& path, const QString& text) {
    Click(path);
    GameWindow& window = Engine::Get().Window();
    QTest::keySequence(&window, QKeySequence::SelectAll);
    QTest::keyClick(&window, Qt::Key_Backspace);
    // The text goes in as one key event, not letter by letter. An empty text just leaves the field
    // cleared.
    if (!text.isEmpty()) QTest::sendKeyEvent(QTest::Click, &window, Qt::Key_unknown, text, Qt::NoModifier);
    StepFrame();
}

void Stage::PressKey(Qt::Key key) {
    QTest::keyClick(&Engine::Get().Window(), key);
    StepFrame();
}

void Stage::Snapshot(const QString& name, double settleSeconds) {
    Step(settleSeconds);
    const QDir screens(QCoreApplication::applicationDirPath() + "/../../screens");
    screens.mkpath(".");
    EXPECT_TRUE(Engine::Get().Window().grabWindow().save(screens.filePath(name + ".png")));
}

// Looks only at the lines still kept since the last ClearLog.
bool Stage::Logged(const QString& text) const {
    return !log_.filter(text).isEmpty();
}

Ref<SceneObject> EngineStage::Show(const QString& qml) {
    QQmlComponent source(&engine_.Qml());
    // The URL serves as the base for relative imports; the text itself comes from memory.
    source.setData(("import QtQuick; import TeenPatti; " + qml).toUtf8(), QUrl("qrc:/qml/test/Inline.qml"));
    if (!source.isReady()) throw std::runtime_error(source.errorString().toStdString());
    return engine_.LongLivedLayer().Instantiate(&source);
}
