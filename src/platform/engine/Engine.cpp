/*
 * Runs the game as a series of frames and looks after scenes, compiled QML and the life of scene
 * objects. The timer calls StepAsDue, which turns real time into whole calls of Step; Step admits
 * and starts components, runs queued callbacks, moves components, routines and tweens on, and then
 * destroys doomed objects and changes scenes. QML may be compiled ahead by Prepare, whose result
 * the one Engine takes over when it is built. Other code reaches that Engine through Get, which
 * throws while there is none.
 */
#include "platform/engine/Engine.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include "platform/engine/Resources.h"

namespace {

Engine* running = nullptr;

// Members are destroyed in reverse order, so the component goes before the QML engine it was made
// with.
struct Prepared {
    std::unique_ptr<QQmlEngine> qml;
    QString key;
    std::unique_ptr<QQmlComponent> scene;
};

std::optional<Prepared>& Preparation() {
    static std::optional<Prepared> prepared;
    return prepared;
}

// After a longer stall the game goes on from where it was instead of racing to catch up.
constexpr double kMaxCatchUpSeconds = 0.5;

SceneObject* NewLayer(QQuickItem* canvas) {
    auto* layer = new SceneObject(canvas);
    layer->setSize(kCanvasSize);
    return layer;
}

QString KeyOf(const QString& kind, const QString& name) {
    return kind + "/" + name;
}

// Before the first QML file is compiled, as Qt reads it once.
void ChooseQmlCache() {
    if (qEnvironmentVariableIsSet("QML_DISK_CACHE_PATH")) return;
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/qmlcache";
    qputenv("QML_DISK_CACHE_PATH",
            Resources::QmlCacheFolder(QCoreApplication::applicationFilePath(), cache).toLocal8Bit());
}

std::unique_ptr<QQmlEngine> NewQmlEngine() {
    ChooseQmlCache();
    auto qml = std::make_unique<QQmlEngine>();
    RegisterQmlTypes();
    return qml;
}

// Searches depth first and passes over a hidden item with all that it contains.
SceneObject* FindActive(const QQuickItem& parent, const QString& name) {
    for (QQuickItem* item : parent.childItems()) {
        if (!item->isVisible()) continue;
        if (auto* object = qobject_cast<SceneObject*>(item); object && object->objectName() == name) return object;
        if (SceneObject* found = FindActive(*item, name)) return found;
    }
    return nullptr;
}

}  // namespace

Clock& Time() {
    return Engine::Get().Time();
}

Engine::Engine(std::uint64_t randomSeed)
    : random_(randomSeed),
      qml_(Preparation() ? std::move(Preparation()->qml) : NewQmlEngine()),
      sceneLayer_(NewLayer(window_.Canvas())),
      longLivedLayer_(NewLayer(window_.Canvas())) {
    if (running) throw std::logic_error("There is an engine already");
    running = this;
    Log::CaptureQtMessages();
    // The QML engine was moved out above; this takes the scene and empties the preparation, so a
    // later Engine makes its own.
    if (std::optional<Prepared> prepared = std::exchange(Preparation(), {})) {
        compiled_[prepared->key] = std::move(prepared->scene);
    }
    connect(&window_, &GameWindow::backPressed, this, [this] { backKeyPressed_ = true; });
    connect(&window_, &GameWindow::pausedChanged, this, &Engine::SetPaused);
}

Engine::~Engine() {
    // The engine is still registered as running here, so that objects being destroyed can reach
    // it.
    DestroyEverything();
    running = nullptr;
}

void Engine::Prepare(const QString& firstScene) {
    Log::CaptureQtMessages();
    Prepared& prepared = Preparation().emplace();
    prepared.qml = NewQmlEngine();
    prepared.key = KeyOf("scenes", firstScene);
    prepared.scene = std::make_unique<QQmlComponent>(prepared.qml.get(), Resources::FindQml("scenes", firstScene),
                                                     QQmlComponent::Asynchronous);
    // A start that fails before its Engine stands up lets the QML engine go while Qt still runs.
    qAddPostRoutine([] { Preparation().reset(); });
}

Engine& Engine::Get() {
    if (!running) throw std::logic_error("There is no engine");
    return *running;
}

// Loads the scene now but holds its components back; standUp waits for the first Step, whose end
// releases what was held.
void Engine::ShowFirst(const QString& name, std::function<void()> standUp) {
    components_.Hold(true);
    sceneHeld_ = true;
    standUp_ = std::move(standUp);
    SwitchScene(name);
}

void Engine::Step() {
    clock_.Tick();
    // Makes a press visible for one frame only, wherever the window's signal falls between steps.
    backKeyDown_ = std::exchange(backKeyPressed_, false);
    if (standUp_) {
        // What it stands up comes first; whatever joined the scene before the first step waits with it.
        components_.Hold(false);
        Guarded("StandUp", std::exchange(standUp_, {}));
    }
    components_.AdmitNewcomers();
    components_.StartPending();

    // Callbacks that arrive while a scene is on its way are meant for that scene.
    if (!pendingScene_ && !sceneHeld_) {
        OnServicePoint();
        dispatcher_.RunQueued();
        components_.StartPending();
    }

    // One fixed step a frame at time scale 1, two at scale 2, and one every other frame at 0.5.
    while (clock_.Reached(fixedTime_ + Clock::kFrameSeconds)) {
        fixedTime_ += Clock::kFrameSeconds;
        components_.FixedStep();
    }
    components_.Frame();
    routines_.Step();
    tweens_.Step(clock_.DeltaTime());
    components_.StartPending();

    DestroyDoomed();
    // Emptied before the switch, so a scene requested while this one loads is kept for the next
    // step.
    if (pendingScene_) Guarded("LoadScene", [this] { SwitchScene(*std::exchange(pendingScene_, {})); });
    if (std::exchange(sceneHeld_, false)) {
        components_.Hold(false);
        components_.Release();
        components_.AdmitNewcomers();
        components_.StartPending();
    }
}

void Engine::RunInRealTime(double speed) {
    // Without this a second call would leave two handlers, each stepping the game.
    frameTimer_.disconnect(this);
    frameTimer_.setTimerType(Qt::PreciseTimer);
    frameTimer_.setSingleShot(true);
    connect(&frameTimer_, &QTimer::timeout, this, [this, speed] { StepAsDue(speed); });
    sinceLastStep_.start();
    frameTimer_.start(0);
}

void Engine::StepAsDue(double speed) {
    const double framesPerSecond = speed * Clock::kFramesPerSecond;
    const double elapsed = static_cast<double>(sinceLastStep_.nsecsElapsed()) / 1e9;
    sinceLastStep_.start();
    framesDue_ += std::min(elapsed, kMaxCatchUpSeconds) * framesPerSecond;
    // At speed 1, 40 ms make 2.4 frames: two steps run, 0.4 is carried over, and the next timer is
    // set for 10 ms less the time the steps took.
    for (; framesDue_ >= 1; --framesDue_) Step();

    const auto untilNextFrame = static_cast<int>(std::ceil((1 - framesDue_) * 1000 / framesPerSecond));
    frameTimer_.start(std::max<int>(untilNextFrame - sinceLastStep_.elapsed(), 0));
}

void Engine::SwitchScene(const QString& name) {
    // Compiled first, so a scene that fails to compile throws while the old one still stands.
    QQmlComponent& scene = Compiled("scenes", name);
    sceneLayer_->DestroyChildren();
    DestroyDoomed();
    activeScene_ = name;
    sceneRoot_ = Instantiate(scene, *sceneLayer_);
    components_.StartPending();
}

QQmlComponent& Engine::Template(const QString& name) {
    return Compiled("templates", name);
}

QQmlComponent& Engine::Compiled(const QString& kind, const QString& name) {
    auto& source = compiled_[KeyOf(kind, name)];
    if (!source) source = std::make_unique<QQmlComponent>(qml_.get(), Resources::FindQml(kind, name));
    // Qt finishes at once, on this thread, what it began in the background.
    if (source->isLoading()) source = std::make_unique<QQmlComponent>(qml_.get(), source->url());
    if (!source->isReady()) throw std::runtime_error(source->errorString().toStdString());
    return *source;
}

Ref<SceneObject> Engine::Instantiate(QQmlComponent& source, QQuickItem& parent) {
    QQmlContext* context = source.creationContext();
    // Created in two halves, so the parent and size are in place before completion. The pointer
    // owns the object until the checks pass, and a throw deletes it.
    std::unique_ptr<QObject> made(source.beginCreate(context ? context : qml_->rootContext()));
    const Ref object = qobject_cast<SceneObject*>(made.get());
    if (object) {
        object->setParentItem(&parent);
        if (&parent == sceneLayer_) object->setSize(kCanvasSize);
    }
    if (made) source.completeCreate();
    if (source.isError()) throw std::runtime_error(source.errorString().toStdString());
    if (!object)
        throw std::runtime_error("The root of " + source.url().toString().toStdString() + " is no SceneObject");

    made.release()->setParent(&parent);
    components_.AdmitNewcomers();
    return object;
}

Ref<SceneObject> Engine::Find(const QString& name) const {
    return FindActive(*window_.Canvas(), name);
}

void Engine::DestroyEverything() {
    sceneLayer_->DestroyChildren();
    longLivedLayer_->DestroyChildren();
    DestroyDoomed();
    activeScene_.clear();
    pendingScene_.reset();
}

void Engine::DestroyDoomed() {
    // Destruction may doom further objects, so this goes on until a pass adds none. All of a batch
    // are retired before the first is deleted.
    while (!doomed_.empty()) {
        const auto batch = std::exchange(doomed_, {});
        for (QObject* object : batch) {
            if (object) components_.Retire(*object);
        }
        for (QObject* object : batch) delete object;
    }
}

void Engine::SetPaused(bool paused) {
    // A repeat of the present state is dropped, so components hear only of changes.
    if (std::exchange(paused_, paused) != paused) components_.Pause(paused);
}

int Engine::RandomRange(int min, int max) {
    // max itself is left out: 1 and 7 give 1 to 6. An empty range yields min without drawing a
    // number.
    return max <= min ? min : std::uniform_int_distribution(min, max - 1)(random_);
}
