/*
 * Drives the engine through small scenes, frame by frame, and compares what happened with the
 * order expected. Components in those scenes write notes into one static diary, and reading it
 * also empties it, so a check covers just what came since the last one. The tests of pictures, of
 * the graphics probe and of the folder for compiled QML need no scene; most of them work on files
 * in temporary folders.
 */
#include <QTemporaryDir>
#include <QThreadPool>
#include <thread>

#include "platform/engine/ClipAnimator.h"
#include "platform/engine/EventManager.h"
#include "platform/engine/Picture.h"
#include "platform/engine/Probe.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Resources.h"
#include "support/stage/Stage.h"

REGISTER_COMPONENT(Probe)
REGISTER_COMPONENT(Wired)

namespace {

class EngineLayer : public EngineStage {
protected:
    // The diary is static and outlives a test, so notes left by an earlier one are dropped first.
    void SetUp() override { Diary(); }

    static QString Diary() { return std::exchange(Probe::diary, {}).join(' '); }

    // The frame lets the probe be created, enabled and started, and those notes are then thrown
    // away, so a test reads just what it causes itself.
    Ref<Probe> NewProbe(const QString& name) {
        const auto probe = Show("SceneObject { Probe { objectName: '" + name + "' } }")->GetComponent<Probe>();
        StepFrame();
        Diary();
        return probe;
    }
};

TEST_F(EngineLayer, ASceneIsCreatedAndEnabledBeforeAnythingStartsAndGoesAtTheEndOfTheFrame) {
    engine_.OnServicePoint.Add(&engine_, [] { Probe::diary << "services"; });
    engine_.LoadScene("probes");
    StepFrame();
    // The frame that brings in the scene writes no "services"; the next one does, even though the
    // engine is paused by then.
    EXPECT_EQ(Diary(), "a:create b:create a:enable b:enable a:start b:start");
    engine_.SetPaused(true);
    StepFrame();
    EXPECT_EQ(Diary(), "a:pause b:pause services");

    const auto first = engine_.SceneRoot();
    // Loading is a request: the old root is still alive right after the call, and its reference
    // turns false once the frame has been stepped.
    engine_.LoadScene("probes");
    EXPECT_TRUE(first);
    StepFrame();
    EXPECT_FALSE(first);
    EXPECT_TRUE(Diary().startsWith("a:disable b:disable a:destroy b:destroy a:create"));
}

// As the splash is drawn before the objects that outlive every scene stand up behind it.
TEST_F(EngineLayer, AFirstSceneIsDrawnBeforeItLivesAndStartsAsIfLoadedInTheFirstStep) {
    engine_.OnServicePoint.Add(&engine_, [] { Probe::diary << "services"; });
    const auto lasting = std::make_shared<QQmlComponent>(&engine_.Qml());
    lasting->setData("import TeenPatti\nSceneObject { Probe { objectName: 'c' } }", QUrl());
    // The callback waits for the first step, as the empty diary below shows, although the root is
    // visible at once. It holds its own share of the component, so it does not depend on the local
    // variable.
    engine_.ShowFirst("probes", [&, lasting] {
        Probe::diary << "standUp";
        engine_.Instantiate(*lasting, engine_.LongLivedLayer());
    });
    EXPECT_TRUE(engine_.SceneRoot() && engine_.SceneRoot()->isVisible());
    EXPECT_EQ(Diary(), "");

    StepFrame();
    // The lasting object has already started before the first object of the scene is created.
    EXPECT_EQ(Diary(), "standUp c:create c:enable c:start a:create b:create a:enable b:enable a:start b:start");
    StepFrame();
    EXPECT_EQ(Diary(), "services");
}

// As the start compiles the splash while it stands up the server. Only the next engine takes what was prepared.
TEST(Preparation, TheNextEngineShowsTheSceneThatWasBegunAndTheOneAfterItMakesItsOwn) {
    Probe::diary.clear();
    Engine::Prepare("probes");
    // One preparation serves two engines in turn. Both must write the same diary, whether the
    // scene was prepared or made on the spot.
    for (const char* engineMade : {"prepared", "after"}) {
        SCOPED_TRACE(engineMade);
        Engine engine(1);
        engine.ShowFirst("probes", [] {});
        ASSERT_TRUE(engine.SceneRoot());
        engine.Step();
        EXPECT_EQ(std::exchange(Probe::diary, {}).join(' '), "a:create b:create a:enable b:enable a:start b:start");
        // Destruction may write notes as well, so the diary is cleared after it and not before.
        engine.DestroyEverything();
        Probe::diary.clear();
    }
}

// Without a graphics device, loading OpenGL to ask whether it is accelerated costs a start about 50 ms for nothing.
TEST(Renderer, OpenGlIsProbedOnlyWhereAGraphicsDeviceIs) {
    // Each case pairs the files in a device folder with whether the probe should run. A dri folder
    // that holds just by-path has no card or render node, so the folder alone must not count as a
    // device.
    const std::vector<std::pair<QStringList, bool>> cases = {
        {{}, false},           {{"dri/by-path/pci-card", "null", "tty0"}, false},
        {{"dri/card0"}, true}, {{"dri/renderD128"}, true},
        {{"nvidia0"}, true},   {{"dxg"}, true},
    };
    for (const auto& [nodes, probed] : cases) {
        SCOPED_TRACE(nodes.join(' ').toStdString());
        const QTemporaryDir devices;
        for (const QString& node : nodes) {
            ASSERT_TRUE(QDir(devices.path()).mkpath(QFileInfo(node).path()));
            ASSERT_TRUE(QFile(devices.filePath(node)).open(QIODevice::WriteOnly));
        }
        // Both answers are tried, and the calls are counted, because a result of false could come
        // from a probe that said no as well as from one that was never asked.
        for (const bool accelerated : {false, true}) {
            int probes = 0;
            const auto probe = [&] {
                ++probes;
                return accelerated;
            };
            EXPECT_EQ(DrawsWithOpenGl(devices.path(), probe), probed && accelerated);
            EXPECT_EQ(probes, probed ? 1 : 0);
        }
    }
}

TEST_F(EngineLayer, AHiddenComponentWaitsAndThenFollowsItsParents) {
    const auto root = Show("SceneObject { active: false; SceneObject { Probe { objectName: 'p' } } }");
    StepFrame();
    EXPECT_EQ(Diary(), "");
    // Showing creates and enables the probe at once, but its start waits for the next frame. It
    // starts a single time: hiding and showing it again brings just disable and enable.
    root->SetActive(true);
    EXPECT_EQ(Diary(), "p:create p:enable");
    StepFrame();
    root->SetActive(false);
    root->SetActive(true);
    StepFrame();
    EXPECT_EQ(Diary(), "p:start p:disable p:enable");
}

TEST_F(EngineLayer, ReferencesAreFilledAndAMissingOneNamesItself) {
    const auto root = Show(R"(SceneObject {
        Wired { _Probe: p; _Buttons: [a, b]; _Caption: "hi"; _Row: Component { SceneObject { objectName: p.objectName } } }
        Probe { id: p; objectName: "p" }  ButtonBase { id: a }  ButtonBase { id: b } })");
    const auto wired = root->GetComponent<Wired>();
    EXPECT_EQ(wired->Probe, root->GetComponent<Probe>());
    EXPECT_EQ(wired->Buttons.size(), 2u);
    EXPECT_EQ(wired->Caption, "hi");
    // The row reads p, an id of the document that declared it, so an instance made later must
    // still see the names from there.
    EXPECT_EQ(root->Instantiate(wired->Row)->objectName(), "p");

    EXPECT_THAT([this] { Show("SceneObject { Wired {} }"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("_Probe")));
}

TEST_F(EngineLayer, PositionsAreFromTheParentsCentreWithYUp) {
    const auto root = Show(R"(SceneObject { width: 400; height: 200; posX: 100; posY: 50; scale: 2
        SceneObject { objectName: "child"; width: 20; height: 20; posX: 10; posY: 10 } })");
    SceneObject& child = Get("child");
    // The parent's centre is at (200, 100) in Qt's coordinates. The child's centre lies 10 to the
    // right and 10 up, at (210, 90), and its top left corner is half its size away, at (200, 80).
    EXPECT_EQ(child.position(), QPointF(200, 80));
    // The parent's scale doubles the offset: 100 + 2 * 10 = 120 and 50 + 2 * 10 = 70.
    EXPECT_LT(Distance(child.Position(), {120, 70}), 1e-3);
    child.SetPosition({0, 0});
    // Widening moves the parent's centre within its own coordinates, and the child has to follow.
    // World zero seen from the parent is (0 - 100) / 2 = -50 and (0 - 50) / 2 = -25.
    root->setWidth(600);
    EXPECT_LT(Distance(child.LocalPosition(), {-50, -25}), 1e-3);
    EXPECT_LT(Distance(child.Position(), {0, 0}), 1e-3);
}

// The probe is passed by value because a coroutine keeps its parameters across waits, while a
// reference could outlive what it refers to.
Routine Twice(Ref<Probe> probe) {
    probe->Note("begin");
    co_await probe->CountSeconds(1);
    co_await probe->StartRoutine(probe->CountSeconds(2));
    probe->Note("end");
}

TEST_F(EngineLayer, RoutinesRunToTheirFirstWaitAndCanWaitForEachOther) {
    const auto probe = NewProbe("p");
    probe->StartRoutine(Twice(probe));
    EXPECT_EQ(Diary(), "p:begin");
    // One frame short of a second, the first wait must still be open. The next 2.1 seconds carry
    // the routine past that wait, which ends at 1, and past the inner one, which ends at 3.
    Step(1 - Clock::kFrameSeconds);
    EXPECT_EQ(Diary(), "");
    Step(2.1);
    EXPECT_EQ(Diary(), "p:1 p:1 p:2 p:end");
}

TEST_F(EngineLayer, ARoutineEndsWithItsOwnerOrItsObjectButCallsOutlastHiding) {
    const auto destroyed = NewProbe("destroyed");
    const auto hidden = NewProbe("hidden");
    const auto host = NewProbe("host");
    destroyed->StartRoutine(destroyed->CountSeconds(3));
    // Started by the host but counting on the destroyed probe, so it must end although its host
    // lives on.
    host->StartRoutine(destroyed->CountSeconds(3));
    hidden->StartRoutine(hidden->CountSeconds(3));
    hidden->CallEvery(1, 2, [hidden] { hidden->Note("call"); });

    destroyed->Object()->Destroy();
    hidden->SetActive(false);
    StepFrame();
    // Drops the notes about hiding and destroying, which leaves those of whatever still runs.
    Diary();
    Step(3);
    EXPECT_EQ(Diary(), "hidden:call hidden:call");
}

// The wait comes first so that the exception is thrown when a later frame resumes the routine, and
// not while StartRoutine is being called.
Routine FailLater(Ref<Probe> probe) {
    co_await NextFrame();
    probe->Fail();
    probe->Note("unreachable");
}

TEST_F(EngineLayer, AnExceptionEndsOnlyItsOwnHandler) {
    ExpectProblem("on purpose");
    const auto root = Show(R"(ButtonBase { objectName: "b"; width: 99; height: 99; Probe { id: p; objectName: "p" }
        onClicked: { Handler.call(p, "Fail"); Handler.call(p, "Note", "bound") } })");
    const auto probe = root->GetComponent<Probe>();
    StepFrame();
    Diary();
    // A failing handler stands before a good one, here as in the QML above. The two notes show
    // that the exception kept neither good handler from running, and that the C++ handlers came
    // before the QML one.
    Get<Button>("b").OnClick.Add(probe.get(), &Probe::Fail);
    Get<Button>("b").OnClick.Add(probe.get(), [probe] { probe->Note("wired"); });
    probe->StartRoutine(FailLater(probe));
    Click("b");
    EXPECT_EQ(Diary(), "p:wired p:bound");
    EXPECT_TRUE(Logged("on purpose"));
}

TEST_F(EngineLayer, ObserversMayComeAndGoDuringAPost) {
    const auto a = NewProbe("a"), b = NewProbe("b"), c = NewProbe("c"), d = NewProbe("d");
    // While being called, this observer removes itself and b, whose turn has not come, and adds d.
    // The removal of b counts at once, so its note is missing; d is first heard at the next post.
    a->Observe("ping", [=](const Notification& ping) {
        a->Note(ping.As<QString>());
        a->StopObserving("ping");
        b->StopObserving();
        d->Observe("ping", [d] { d->Note("late"); });
    });
    b->Observe("ping", [b] { b->Note("removed"); });
    c->Observe("ping", [c] { c->Note("kept"); });
    EventManager::Listen(c.get(), "ping", [c] { c->Note("event"); });

    a->Post("ping", QString("first"));
    EXPECT_EQ(Diary(), "a:first c:kept");
    // Listeners to events are kept apart from observers of notifications, so the same name reaches
    // c's listener and no observer.
    EventManager::Raise("ping");
    EXPECT_EQ(Diary(), "c:event");
    c->DestroyComponent();
    StepFrame();
    Diary();
    // By now a and b have stopped observing and c is destroyed, which leaves d alone.
    a->Post("ping");
    EXPECT_EQ(Diary(), "d:late");
}

TEST_F(EngineLayer, TheDispatcherBringsARoutineToTheMainThread) {
    const auto probe = NewProbe("p");
    // The routine is made on the main thread and moved into the other one, which just hands it to
    // the dispatcher. Joining makes sure that it is queued before the clock is stepped. The lambda
    // is mutable because it moves from its own capture.
    std::thread([&, routine = probe->CountSeconds(1)]() mutable {
        engine_.Dispatcher().Enqueue(std::move(routine));
    }).join();
    Step(1.1);
    EXPECT_EQ(Diary(), "p:1");
}

TEST_F(EngineLayer, SequencesEaseOutLoopAndDieWithTheirTarget) {
    const auto probe = NewProbe("p");
    const auto object = Show("SceneObject { posX: 0; posY: 0 }");
    const Tween sequence = Tween::Sequence()
                               .Append(Tween::LocalMove(object, {100, 0}, 1))
                               .AppendCallback(probe, [probe] { probe->Note("there"); })
                               .Append(Tween::LocalMove(object, {100, 40}, 1))
                               .SetLoops(2)
                               .OnComplete(probe, [probe] { probe->Note("done"); })
                               .OnKill(probe, [probe] { probe->Note("killed"); });
    Step(0.5);
    // Easing out covers 1 - (1 - 0.5)^2 = 0.75 of the way in half the time, so 75 of 100.
    EXPECT_NEAR(object->LocalPosition().x(), 75, 1e-3);
    // One pass takes 2 seconds, so 2.5 seconds is half a second into the second pass, which has
    // started again from the beginning: 75 across and 0 up.
    Step(2);
    EXPECT_LT(Distance(object->LocalPosition(), {75, 0}), 1e-3);
    Step(1.5);
    EXPECT_EQ(object->LocalPosition(), Vec2(100, 40));
    EXPECT_EQ(Diary(), "p:there p:there p:done p:killed");
    EXPECT_FALSE(sequence.IsActive());

    const Tween endless = Tween::Sequence().Append(Tween::Scale(object, {2, 1}, 1)).SetLoops(Tween::kForever);
    // A sequence without steps takes no time, so repeating it forever must not keep the step below
    // from returning.
    Tween::Sequence().SetLoops(Tween::kForever);
    object->Destroy();
    Step(0.1);
    EXPECT_FALSE(endless.IsActive());
}

TEST_F(EngineLayer, ASequenceOutlivesTheTargetOfAStepThatIsOver) {
    const auto objects = Show("SceneObject { SceneObject {} SceneObject {} }")->Children();
    Tween::Sequence().Append(Tween::LocalMove(objects[0], {10, 0}, 1)).Append(Tween::LocalMove(objects[1], {0, 40}, 1));
    // The first move is over and the second is half done, so the sequence has no more need of the
    // first object. The step after its destruction carries the second move past its end at 2
    // seconds.
    Step(1.5);
    objects[0]->Destroy();
    Step(1);
    EXPECT_EQ(objects[1]->LocalPosition(), Vec2(0, 40));
}

TEST_F(EngineLayer, AClipMovesItsTracksAndFiresEachEventOnce) {
    const auto root = Show(R"(SceneObject { id: card; Probe { id: p; objectName: "p" }
        ClipAnimator { Clip { name: "flip"; duration: 1
            Track { target: card; property: "scaleX"; keys: [[0, 1], [0.5, 0], [1, 1]]; easing: Easing.Linear }
            ClipEvent { at: 0.5; onReached: Handler.call(p, "Note", "turned") }
            ClipEvent { at: 1; onReached: Handler.call(p, "Note", "end") } } } })");
    StepFrame();
    Diary();
    root->GetComponent<ClipAnimator>()->Play("flip");
    Step(0.25);
    // A quarter of a second is midway between the keys at 0 and 0.5, so the linear track is midway
    // between 1 and 0.
    EXPECT_NEAR(root->LocalScale().x(), 0.5, 1e-6);
    // Goes well past the end of the clip, so that an event firing again would show in the diary.
    Step(2);
    EXPECT_EQ(root->LocalScale(), Vec2(1, 1));
    EXPECT_EQ(Diary(), "p:turned p:end");
}

// A start reads what the last start's first frame drew, as long as it is that very drawing.
TEST(Pictures, WhatTheFirstFrameDrewIsReadAtTheNextStartAndOnlyWhileItIsThatDrawing) {
    const QTemporaryDir data;
    const QSize pixels(40, 30);
    QFile kept(data.path() + "/first-frame-drawings/logo@40x30");
    // Acts out one start: read the kept drawings, draw, and keep what was drawn. Waiting for the
    // thread pool in between makes sure that work given to it is done before the picture is asked
    // for.
    const auto start = [&](QSize asked) {
        Picture::Foresee(data.path());
        QThreadPool::globalInstance()->waitForDone();
        const QImage image = Picture("logo").Render(asked);
        Picture::KeepForesight();
        return image;
    };
    // The file is read whole, changed in memory and written back from empty, since a change may
    // make it shorter.
    const auto change = [&](const std::function<void(QByteArray&)>& how) {
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        QByteArray bytes = kept.readAll();
        kept.close();
        how(bytes);
        ASSERT_TRUE(kept.open(QIODevice::WriteOnly | QIODevice::Truncate));
        kept.write(bytes);
        kept.close();
    };
    const QRgb marked = qRgb(0, 255, 0);

    const QImage drawn = start(pixels);
    ASSERT_TRUE(kept.exists());
    // The mark proves something only if the real drawing has another colour at that pixel.
    ASSERT_NE(drawn.pixel(39, 29), marked);

    // The last pixel is marked, so that it shows where a start's picture came from.
    change([&](QByteArray& bytes) { std::memcpy(bytes.data() + bytes.size() - 4, &marked, 4); });
    EXPECT_EQ(start(pixels).pixel(39, 29), marked);

    // Each entry spoils one thing: the length, one bit just before the first line end, or the
    // size. Swapping 40x30 for 30x40 leaves the number of pixels as it was, so the length alone
    // could not give it away.
    const std::vector<std::pair<const char*, std::function<void(QByteArray&)>>> unlike = {
        {"cut short", [](QByteArray& bytes) { bytes.chop(1); }},
        {"of other art", [](QByteArray& bytes) { bytes[bytes.indexOf('\n') - 1] ^= 1; }},
        {"of another size", [](QByteArray& bytes) { bytes.replace("40x30", "30x40"); }},
    };
    for (const auto& [what, how] : unlike) {
        SCOPED_TRACE(what);
        // The pixel is marked here too, so a spoiled file that was used all the same would differ
        // from the true drawing.
        change([&](QByteArray& bytes) {
            std::memcpy(bytes.data() + bytes.size() - 4, &marked, 4);
            how(bytes);
        });
        EXPECT_EQ(start(pixels), drawn);
        EXPECT_EQ(start(pixels), drawn) << "drawn anew, and kept again";
    }

    // A drawing that the first frame no longer asks for is forgotten.
    start(QSize(20, 15));
    EXPECT_FALSE(kept.exists());
    EXPECT_TRUE(QFile::exists(data.path() + "/first-frame-drawings/logo@20x15"));
}

TEST(Pictures, APartIsDrawnAsItLooksInTheWholeAndAloneAtItsOwnSize) {
    const QImage whole = Picture("table").Render({400, 190});
    // Of the natural 1600 by 760 this part takes 0.5 * 1600 = 800 by 0.4 * 760 = 304. In the whole
    // drawn at 400 by 190 it begins at (100, 38) and measures 200 by 76, which is the area copied
    // for comparison.
    const Picture part = Picture("table").Part({0.25, 0.2, 0.5, 0.4});
    ASSERT_EQ(Picture("table").NaturalSize(), QSize(1600, 760));
    EXPECT_EQ(part.NaturalSize(), QSize(800, 304));
    const QImage drawn = part.Render({200, 76});
    ASSERT_EQ(drawn.size(), QSize(200, 76));

    int most = 0;
    const QImage same = whole.copy(100, 38, 200, 76);
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb a = drawn.pixel(x, y), b = same.pixel(x, y);
            // Keeps the largest difference found in any colour channel or in alpha, so that one
            // check at the end covers all the pixels.
            most = std::max({most, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                             std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
        }
    }
    EXPECT_LE(most, 1) << "but for rounding";
    // The part would reach to 1.5 both ways. Cut at 1, half of each side remains: 800 by 380.
    EXPECT_EQ(Picture("table").Part({0.5, 0.5, 1, 1}).NaturalSize(), QSize(800, 380)) << "cut to the whole";
}

TEST(QmlCache, EachBuildOfAProgramCompilesIntoAFolderOfItsOwnAndTheEarlierOnesGo) {
    const QTemporaryDir cache;
    const auto write = [&](const QString& name) {
        QFile file(cache.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("a build");
    };
    write("game");
    write("other");
    // Lies directly in the cache and in no build's folder; the last check expects it to be gone.
    write("old.qmlc");
    const QString first = Resources::QmlCacheFolder(cache.filePath("game"), cache.path());
    const QString other = Resources::QmlCacheFolder(cache.filePath("other"), cache.path());
    ASSERT_TRUE(QDir().mkpath(first));
    ASSERT_TRUE(QDir().mkpath(other));
    // Asking again for an unchanged program must give the same folder and leave it standing.
    EXPECT_EQ(Resources::QmlCacheFolder(cache.filePath("game"), cache.path()), first);
    EXPECT_TRUE(QDir(first).exists());

    // A new build has another date, though it may be just as long.
    QFile game(cache.filePath("game"));
    ASSERT_TRUE(game.open(QIODevice::ReadWrite));
    // A minute ahead is far enough to differ from the first date, even though the file was written
    // moments ago.
    ASSERT_TRUE(game.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    game.close();
    // Asking for the new build's folder also clears away the old one of the same program, while
    // the folder of the other program in the same cache stays.
    const QString next = Resources::QmlCacheFolder(cache.filePath("game"), cache.path());
    EXPECT_NE(next, first);
    EXPECT_FALSE(QDir(first).exists());
    EXPECT_TRUE(QDir(other).exists());
    EXPECT_FALSE(QFile::exists(cache.filePath("old.qmlc")));
}

}  // namespace
