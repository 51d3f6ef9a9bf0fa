#include "platform/ui/Scrim.h"

#include "platform/engine/GameWindow.h"

REGISTER_QML_TYPE(Scrim, "ScrimBase")

namespace {

bool IsOpenLayer(const QQuickItem& item) {
    if (!item.isVisible()) return false;
    const QList<QQuickItem*> children = item.childItems();
    return std::ranges::any_of(
        children, [](const QQuickItem* child) { return qobject_cast<const Scrim*>(child) && child->isVisible(); });
}

// The last open layer drawn after the item, or null.
QQuickItem* OpenLayerAbove(const QQuickItem& item) {
    const QList<QQuickItem*> siblings = item.parentItem()->childItems();
    for (qsizetype i = siblings.size() - 1; i > siblings.indexOf(&item); --i) {
        if (IsOpenLayer(*siblings[i])) return siblings[i];
    }
    return nullptr;
}

}  // namespace

Scrim::~Scrim() {
    if (isVisible()) ShowsOrHides(false);
}

// The engine's own layers, which hold no scene object above them, keep their order.
void Scrim::BringForward(SceneObject& layer) {
    for (QQuickItem* item = &layer; item->parentItem(); item = item->parentItem()) {
        const auto* object = qobject_cast<SceneObject*>(item);
        if (object && !object->Parent()) break;
        if (QQuickItem* above = OpenLayerAbove(*item)) item->stackAfter(above);
    }
}

void Scrim::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged) ShowsOrHides(data.boolValue);
    if (change != ItemParentHasChanged) return;

    disconnect(std::exchange(layerWatch_, {}));
    auto* layer = qobject_cast<SceneObject*>(data.item);
    if (!layer) return;
    layerWatch_ = connect(layer, &SceneObject::activeChanged, this, [layer] {
        if (layer->isVisible()) BringForward(*layer);
    });
}

// What the gesture meets next lay beneath a scrim that goes, but not beneath one that comes. A scene that sets a
// popup up hidden is not yet in the window, so nothing has gone.
void Scrim::ShowsOrHides(bool shown) const {
    auto* game = qobject_cast<GameWindow*>(window());
    if (!game) return;
    shown ? game->ReleaseTheGesture() : game->HoldTheGesture();
}
