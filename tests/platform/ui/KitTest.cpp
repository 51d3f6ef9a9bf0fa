/*
 * Shows controls in a real window and works them by simulated clicks, taps and typing, or reads
 * the painted pixels back from the window. The Kit tests cover the controls together and the
 * drawing of sprites. The Popups tests open and close overlapping layers whose buttons share one
 * spot, and count which button each tap reaches. Two clocks matter there: the frames that are
 * stepped and the times the input events carry.
 */
#include <QGuiApplication>
#include <QStyleHints>
#include <QtTest/QTest>

#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "support/stage/Stage.h"

namespace {

// Adds nothing to the stage but a name for the tests and a base for Popups.
class Kit : public EngineStage {};

TEST_F(Kit, EveryControlTakesRealInput) {
    Show(R"(SceneObject { anchors.fill: parent
        Backdrop {}
        PopupFrame { id: frame; width: 1500; height: 900; title: "The kit"
            Column { anchors.fill: frame.body; spacing: Theme.gap
                Row { spacing: Theme.gap
                    Button { objectName: "play"; face: "gold"; text: "Chaal" }
                    Button { face: "red"; text: "पैक करें"; icon: "icons/close" }
                    Button { objectName: "off"; text: "A caption that is long"; enabled: false }
                    IconButton { icon: "icons/settings" } }
                InputField { objectName: "name"; placeholder: "Name" }
                Slider { objectName: "boot"; minimum: 50; maximum: 150 }
                Dropdown { objectName: "language"; options: ["English", "Hindi", "Bengali"] }
                Label { width: 400; wrap: true; maxLines: 2; text: "<b>Plain</b> text that runs on and on, far past the end of its two lines" } }
            ScrollView { objectName: "list"; x: 900; y: 300; width: 500; height: 500
                Stack { objectName: "rows"; Repeater { model: 9; Button { width: 500; text: "Row " + index } } } } } })");
    int clicks = 0;
    for (const char* name : {"play", "off"}) {
        // Both buttons get the same handler. "off" is disabled, so its click must not count and
        // the total is 1.
        Get<Button>(name).OnClick.Add(&engine_, [&] { ++clicks; });
        Click(name);
    }
    EXPECT_EQ(clicks, 1);

    Type("name", "first");
    // The second text replaces the first and is not added to it.
    Type("name", "আশা");
    EXPECT_EQ(TextOf("name"), "আশা");

    Click("boot");
    // The click lands in the middle of the slider, halfway from 50 to 150.
    EXPECT_EQ(Get<Slider>("boot").Value(), 100);

    EXPECT_EQ(Get("rows").Children().size(), 9u);
    Get<ScrollView>("list").SetVerticalPosition(0);
    EXPECT_NEAR(Get<ScrollView>("list").VerticalPosition(), 0, 1e-6);

    Click("language");
    Snapshot("kit");
    // The options are numbered from 0, so "Hindi" is 1. The list has to be opened by the click
    // above before its text can be clicked.
    ClickText("Hindi");
    EXPECT_EQ(Get<Dropdown>("language").Value(), 1);
    // Only one text may be cut off: the label whose text is written to run past its two lines.
    EXPECT_EQ(ClippedTexts().size(), 1);
}

TEST_F(Kit, ASpriteIsTintedAndFilledWithoutShaders) {
    const auto sprite =
        Show("Sprite { anchors.fill: parent; stretch: true; fillMode: Sprite.Radial }")->GetComponent<Sprite>();
    QImage white(4, 4, QImage::Format_RGB32);
    // White takes on the tint unchanged, so the painted part is pure red.
    white.fill(Qt::white);
    sprite->SetPicture(Picture(white));
    sprite->SetColor(Qt::red);
    // A quarter of the circle covers the first point below but not the second, where the window's
    // own colour shows through.
    sprite->SetFill(0.25);

    const QImage screen = engine_.Window().grabWindow();
    EXPECT_EQ(screen.pixelColor(800, 200), QColor(Qt::red));
    EXPECT_EQ(screen.pixelColor(800, 500), engine_.Window().color());
}

// From black at the left to white at the right, across the window.
TEST_F(Kit, ASoftPictureIsPaintedAtNoMorePixelsThanItsLargestAndStillCoversItsPlace) {
    const auto sprite =
        Show("Sprite { anchors.fill: parent; stretch: true; smooth: false; largest: Qt.size(960, 540) }")
            ->GetComponent<Sprite>();
    // Only two pixels, black and white, so every grey on the screen comes from interpolation.
    // Plain copying would give a single step in the middle.
    QImage gradient(2, 1, QImage::Format_RGB32);
    gradient.setPixelColor(0, 0, Qt::black);
    gradient.setPixelColor(1, 0, Qt::white);
    sprite->SetPicture(Picture(gradient));

    // Returns the greys along the middle row. The events are processed before the frame is
    // stepped, so that the scene is laid out at the new size when it is painted.
    const auto row = [&](QSize window) {
        engine_.Window().resize(window);
        QCoreApplication::processEvents();
        StepFrame();
        const QImage screen = engine_.Window().grabWindow();
        std::vector<int> greys;
        for (int x = 0; x < screen.width(); ++x) greys.push_back(qGray(screen.pixel(x, screen.height() / 2)));
        return greys;
    };
    // Counts the neighbours that differ: 0, 0, 5, 9 gives 2.
    const auto changes = [](const std::vector<int>& greys) {
        int count = 0;
        for (std::size_t x = 1; x < greys.size(); ++x) count += greys[x] != greys[x - 1];
        return count;
    };

    // Twice its largest: each of its pixels is copied as two, and it reaches both edges.
    const std::vector<int> twice = row({1920, 1080});
    // An assertion that stops the test, since the loop below reads x + 1 and relies on an even
    // width.
    ASSERT_EQ(twice.size(), 1920);
    // 1920 is twice 960, and with smooth off columns 0 and 1 show the same painted pixel, as do 2
    // and 3, and so on.
    for (std::size_t x = 0; x < twice.size(); x += 2) EXPECT_EQ(twice[x], twice[x + 1]) << x;
    // Interpolation may leave the outermost pixels a little off pure black and white, hence 8 and
    // 247 instead of 0 and 255.
    EXPECT_LT(twice.front(), 8);
    EXPECT_GT(twice.back(), 247);
    EXPECT_GT(changes(twice), 100) << "a gradient";

    // A third more: interpolated, with no pixel lost at the edges.
    const std::vector<int> more = row({1280, 720});
    EXPECT_LT(more.front(), 8);
    EXPECT_GT(more.back(), 247);
}

// Two popups with backdrops, declared in the other order from that in which they open, and a banner over both.
constexpr auto kLayers = R"(SceneObject { anchors.fill: parent
    Button { objectName: "beneath"; width: 400; height: 200; posX: 0; posY: 0 }
    Button { objectName: "aside"; width: 400; height: 200; posX: 600; posY: 0 }
    Layer { objectName: "first"; anchors.fill: parent; active: false
        Scrim {}
        Button { objectName: "firstButton"; width: 400; height: 200; posX: 0; posY: 0; onClicked: parent.active = false } }
    Layer { objectName: "second"; anchors.fill: parent; active: false
        Scrim {}
        Button { objectName: "secondButton"; width: 400; height: 200; posX: 0; posY: 0 } }
    SceneObject { objectName: "banner"; width: 200; height: 100; posX: 0; posY: 400 } })";

class Popups : public Kit {
protected:
    void SetUp() override {
        root_ = Show(kLayers);
        for (const QString button : {"beneath", "aside"}) Counted(button);
    }

    void Open(const QString& name) { Child(name).SetActive(true); }
    // Looks through the root's direct children, closed popups among them; Find does not return a
    // popup that is inactive, as a test below relies on.
    SceneObject& Child(const QString& name) {
        for (const auto& child : root_->Children()) {
            if (child->objectName() == name) return *child;
        }
        throw std::runtime_error("No " + name.toStdString());
    }
    QString Order() const {
        QStringList names;
        for (const auto& child : root_->Children()) names << child->objectName();
        return names.join(' ');
    }
    // The handler and the map share the counter, so it can be read after the click. The button
    // must be showing when this is called, which is why those inside popups are counted only once
    // their popup is open.
    void Counted(const QString& button) {
        auto count = std::make_shared<int>(0);
        Get<Button>(button).OnClick.Add(&engine_, [count] { ++*count; });
        counts_[button] = count;
    }
    int Count(const QString& button) const { return *counts_.at(button); }
    // The buttons of both popups have the same size and position as "beneath", so a tap here goes
    // to whichever is uppermost.
    QPoint Centre() { return PlaceOf(Get("beneath")); }
    // A popup that a tap on its button closes, at the centre.
    void CloseFirstByATap() {
        Open("first");
        // A second of frames, and a second between the events, set this tap apart from those
        // before it.
        Step(1);
        TapSoonAfter(Centre(), 1);
    }

    Ref<SceneObject> root_;
    std::map<QString, std::shared_ptr<int>> counts_;
};

TEST_F(Popups, APopupThatOpensComesUpOverTheOpenOnesAndNothingElse) {
    Open("second");
    // "first" is declared lower and is closed, so "second" has no open popup to rise above and the
    // order stays as it was.
    EXPECT_EQ(Order(), "beneath aside first second banner") << "nothing above it was open";
    Open("first");
    // "first" moves just above "second" and stops there: the banner is not a popup and remains on
    // top.
    EXPECT_EQ(Order(), "beneath aside second first banner");

    Counted("firstButton");
    Click("firstButton");
    EXPECT_EQ(Count("firstButton"), 1) << "the last to open takes the tap";
}

TEST_F(Popups, TheRestOfAGestureThatClosesAPopupReachesNothing) {
    CloseFirstByATap();
    ASSERT_FALSE(Find("first"));
    // Both taps fall within the double-click interval of the closing one and are swallowed,
    // although "beneath" now lies open under the finger.
    for (int i = 0; i < 2; ++i) TapSoonAfter(Centre(), 0.1);
    EXPECT_EQ(Count("beneath"), 0) << "a triple tap";
    TapSoonAfter(Centre(), QGuiApplication::styleHints()->mouseDoubleClickInterval() / 1000.0);
    EXPECT_EQ(Count("beneath"), 1) << "a tap after the gesture";

    // Held taps do not make the gesture longer: this one is two held taps' length after the one that closed.
    const double held = 0.6 * QGuiApplication::styleHints()->mouseDoubleClickInterval() / 1000;
    CloseFirstByATap();
    TapSoonAfter(Centre(), held);
    EXPECT_EQ(Count("beneath"), 1);
    TapSoonAfter(Centre(), held);
    EXPECT_EQ(Count("beneath"), 2);

    // A tap elsewhere is a gesture of its own, and one on a popup that has just come up is the popup's.
    CloseFirstByATap();
    TapSoonAfter(PlaceOf(Get("aside")), 0.1);
    EXPECT_EQ(Count("aside"), 1);
    CloseFirstByATap();
    Open("second");
    Counted("secondButton");
    // Only 0.1 seconds after the closing tap and at the same place, but the new popup is on top
    // and gets it. The count of "beneath" therefore stays at 2.
    EXPECT_EQ(TapSoonAfter(Centre(), 0.1), &Get("secondButton"));
    EXPECT_EQ(Count("secondButton"), 1);
    EXPECT_EQ(Count("beneath"), 2);
}

// At ten times the speed the game's clock runs through the gesture ten times over, and that changes nothing.
TEST_F(Popups, AGesturesWindowDoesNotShrinkWithTheClockSpeed) {
    const double interval = QGuiApplication::styleHints()->mouseDoubleClickInterval() / 1000.0;
    CloseFirstByATap();
    // Ten intervals of frames go by, while the next tap's event is only half an interval after the
    // closing one. A window measured in frame time would be over by now and let the tap through.
    Step(10 * interval);
    TapSoonAfter(Centre(), interval / 2);
    EXPECT_EQ(Count("beneath"), 0);

    CloseFirstByATap();
    // Here no extra frames are stepped and the event time alone is past the interval, so the tap
    // counts.
    TapSoonAfter(Centre(), 1.5 * interval);
    EXPECT_EQ(Count("beneath"), 1) << "the same frames, but the events say the gesture is over";
}

}  // namespace
