#include "platform/ui/Layer.h"

#include <QGuiApplication>
#include <QLineF>
#include <QMouseEvent>
#include <QStyleHints>

#include "platform/engine/GameWindow.h"

REGISTER_COMPONENT(Layer)

namespace {

// Whether a is drawn after b: a child after its parent, and siblings by z, then in order.
bool DrawnAfter(const QQuickItem& a, const QQuickItem& b) {
    QList<const QQuickItem*> pathA;
    QList<const QQuickItem*> pathB;
    for (const QQuickItem* item = &a; item; item = item->parentItem()) pathA.prepend(item);
    for (const QQuickItem* item = &b; item; item = item->parentItem()) pathB.prepend(item);
    qsizetype shared = 0;
    while (shared < pathA.size() && shared < pathB.size() && pathA[shared] == pathB[shared]) ++shared;
    if (shared == pathA.size()) return false;
    if (shared == pathB.size()) return true;
    const QQuickItem* branchA = pathA[shared];
    const QQuickItem* branchB = pathB[shared];
    if (branchA->z() != branchB->z()) return branchA->z() > branchB->z();
    const QList<QQuickItem*> siblings = branchA->parentItem()->childItems();
    return siblings.indexOf(branchA) > siblings.indexOf(branchB);
}

// What a layer that a tap took away leaves in its place, until the tap's gesture is over.
class Shield : public QQuickItem {
public:
    // Over the item, which has gone with the layer, or is the layer.
    static void Cover(QQuickItem& gone, const QRectF& area, const GameWindow::Press& gesture) {
        const QList<QQuickItem*> siblings = gone.parentItem()->childItems();
        const qsizetype next = siblings.indexOf(&gone) + 1;
        auto* shield = next < siblings.size() ? dynamic_cast<Shield*>(siblings[next]) : nullptr;
        if (!shield || shield->lifted_ || shield->gesture_.timestamp != gesture.timestamp)
            shield = new Shield(gone, gesture);
        const QRectF covered = shield->area_.united(area);
        shield->area_ = covered;
        shield->setPosition(covered.topLeft());
        shield->setSize(covered.size());
    }

    static void LiftAllOver(const QQuickItem& layer) {
        for (Shield* shield : std::vector(Live())) {
            if (DrawnAfter(*shield, layer)) shield->Lift();
        }
    }

    ~Shield() override { std::erase(Live(), this); }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (!Continues(*event)) {
            event->ignore();
            Lift();
        }
    }
    void mouseDoubleClickEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent*) override {}

    // The first press of another gesture, wherever it lands, ends this one.
    bool eventFilter(QObject*, QEvent* event) override {
        const bool press = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin;
        if (press && !Continues(static_cast<QPointerEvent&>(*event))) Lift();
        return false;
    }

    void itemChange(ItemChange change, const ItemChangeData& data) override {
        QQuickItem::itemChange(change, data);
        if (change == ItemVisibleHasChanged && !data.boolValue) Lift();
    }

private:
    Shield(QQuickItem& gone, const GameWindow::Press& gesture) : QQuickItem(gone.parentItem()), gesture_(gesture) {
        stackAfter(&gone);
        setAcceptedMouseButtons(Qt::AllButtons);
        window()->installEventFilter(this);
        Live().push_back(this);
    }

    static std::vector<Shield*>& Live() {
        static std::vector<Shield*> live;
        return live;
    }

    // Timed by the events' own clock, which neither the game's speed nor a busy frame changes, against the press
    // that began the gesture: taps that it holds back do not make it any longer.
    bool Continues(const QPointerEvent& press) const {
        const QStyleHints& hints = *QGuiApplication::styleHints();
        const bool touch = press.device()->type() == QInputDevice::DeviceType::TouchScreen;
        const int reach = touch ? hints.touchDoubleTapDistance() : hints.mouseDoubleClickDistance();
        const quint64 interval = hints.mouseDoubleClickInterval();
        return !lifted_ && press.timestamp() >= gesture_.timestamp &&
               press.timestamp() - gesture_.timestamp <= interval &&
               QLineF(press.points().first().scenePosition(), gesture_.position).length() <= reach;
    }

    void Lift() {
        if (std::exchange(lifted_, true)) return;
        std::erase(Live(), this);
        setVisible(false);
        deleteLater();
    }

    const GameWindow::Press gesture_;
    QRectF area_;
    bool lifted_ = false;
};

bool IsOpenLayer(const QQuickItem& item) {
    return qobject_cast<const Layer*>(&item) && item.isVisible();
}

// The last open layer drawn after the item, or null.
QQuickItem* OpenLayerAfter(const QQuickItem& item) {
    const QList<QQuickItem*> siblings = item.parentItem()->childItems();
    for (qsizetype i = siblings.size() - 1; i > siblings.indexOf(&item); --i) {
        if (IsOpenLayer(*siblings[i])) return siblings[i];
    }
    return nullptr;
}

}  // namespace

// Its own switch is what opens it. It waits for that, and not for its visibility, which changes while Qt is still
// going through the tree and would trip over a change of order.
Layer::Layer(QQuickItem* parent) : SceneObject(parent) {
    connect(this, &SceneObject::activeChanged, this, [this] {
        if (isVisible()) Opened();
    });
}

// One made already open lies over its siblings from the start.
void Layer::componentComplete() {
    SceneObject::componentComplete();
    if (isVisible() && window()) Shield::LiftAllOver(*this);
}

void Layer::Opened() {
    ComeUp();
    // A shield in a layer of the engine's above this one.
    Shield::LiftAllOver(*this);
}

// The engine's own layers, which hold no scene object above them, keep their order.
void Layer::ComeUp() {
    for (QQuickItem* item = this; item->parentItem(); item = item->parentItem()) {
        const auto* object = qobject_cast<SceneObject*>(item);
        if (object && !object->Parent()) break;
        if (QQuickItem* above = OpenLayerAfter(*item)) item->stackAfter(above);
    }
}

void Layer::itemChange(ItemChange change, const ItemChangeData& data) {
    SceneObject::itemChange(change, data);
    if (change == ItemVisibleHasChanged && !data.boolValue) LeaveShield();
}

// In the place of the outermost item that went, which may be an ancestor that took the layer with it.
void Layer::LeaveShield() {
    const auto* game = qobject_cast<GameWindow*>(window());
    const std::optional<GameWindow::Press> tap = game ? game->TapBeingDelivered() : std::nullopt;
    if (!tap) return;
    QQuickItem* gone = this;
    while (gone->parentItem() && !gone->parentItem()->isVisible()) gone = gone->parentItem();
    if (!gone->parentItem()) return;
    Shield::Cover(*gone, mapRectToItem(gone->parentItem(), boundingRect()), *tap);
}
