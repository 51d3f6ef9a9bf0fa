/*
 * Places, scales, parents and searches scene items by their centres, with the origin in the middle
 * of the parent and y pointing up, and turns this into Qt's geometry of top-left corners with y
 * down. A position set by code is kept in posX_ and posY_, and Place writes it again when the
 * item's size, its parent or the parent's size changes. Uneven scaling goes through a Stretch made
 * on first use. Changes of visibility and parent run inside WithBatchedChanges.
 */
#include "platform/engine/SceneObject.h"

#include <QMatrix4x4>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneComponent.h"

REGISTER_COMPONENT(SceneObject)

namespace {

QPointF CentreOf(const QQuickItem* item) {
    return item ? QPointF(item->width() / 2, item->height() / 2) : QPointF();
}

// In an item of 200 by 100, the point (150, 20) lies 50 right of the centre and 30 above it, so it
// becomes (50, 30).
Vec2 FromItemPoint(const QQuickItem* item, QPointF point) {
    const QPointF offset = point - CentreOf(item);
    return {offset.x(), -offset.y()};
}

QPointF ToItemPoint(const QQuickItem* item, Vec2 position) {
    return CentreOf(item) + QPointF(position.x(), -position.y());
}

// Tests the item, then the components it owns, then each child item's subtree in turn, so a match
// deep in the first child wins over the second child itself.
QObject* SearchItem(QQuickItem& item, bool (*matches)(QObject*), bool deep) {
    if (matches(&item)) return &item;
    for (QObject* child : item.children()) {
        const auto* component = qobject_cast<SceneComponent*>(child);
        if (component && !component->IsDoomed() && matches(child)) return child;
    }
    if (!deep) return nullptr;
    for (QQuickItem* child : item.childItems()) {
        if (QObject* found = SearchItem(*child, matches, deep)) return found;
    }
    return nullptr;
}

}  // namespace

// An item's own scale is uniform; a card that turns over needs one axis alone.
class SceneObject::Stretch : public QQuickTransform {
public:
    explicit Stretch(SceneObject& object) : QQuickTransform(&object), object_(object) { appendToItem(&object); }
    using QQuickTransform::update;

    void applyTo(QMatrix4x4* matrix) const override {
        // Read the chain from the bottom up: move the centre to the origin, undo the rotation,
        // scale, rotate again and move back.
        const QPointF centre = CentreOf(&object_);
        // Along the object's own axes, although Qt applies transforms outside the rotation.
        *matrix *= QTransform::fromTranslate(centre.x(), centre.y())
                       .rotate(object_.rotation())
                       .scale(object_.ScaleX(), object_.ScaleY())
                       .rotate(-object_.rotation())
                       .translate(-centre.x(), -centre.y());
    }

private:
    const SceneObject& object_;
};

void SceneObject::SetActive(bool active) {
    const bool changed = std::exchange(active_, active) != active;
    Engine::Get().Components().WithBatchedChanges([&] { setVisible(active); });
    if (changed) emit activeChanged();
}

Vec2 SceneObject::LocalPosition() const {
    const Vec2 laidOut = FromItemPoint(parentItem(), position() + CentreOf(this));
    return {posX_.value_or(laidOut.x()), posY_.value_or(laidOut.y())};
}

void SceneObject::SetLocalPosition(Vec2 position) {
    SetPosX(position.x());
    SetPosY(position.y());
}

void SceneObject::SetPosX(double x) {
    posX_ = x;
    Place();
}

void SceneObject::SetPosY(double y) {
    posY_ = y;
    Place();
}

// Writes only an axis that was set, so a layout may still own the other. setX and setY lead back
// to geometryChange, which stops there because the size is the same.
void SceneObject::Place() {
    if (!posX_ && !posY_) return;
    if (!parentSizeWatch_[0]) FollowParentSize();
    const QPointF corner = ToItemPoint(parentItem(), LocalPosition()) - CentreOf(this);
    if (posX_) setX(corner.x());
    if (posY_) setY(corner.y());
}

void SceneObject::FollowParentSize() {
    if (!parentItem()) return;
    parentSizeWatch_ = {connect(parentItem(), &QQuickItem::widthChanged, this, &SceneObject::Place),
                        connect(parentItem(), &QQuickItem::heightChanged, this, &SceneObject::Place)};
}

Vec2 SceneObject::Position() const {
    const QQuickItem* canvas = Engine::Get().Window().Canvas();
    return FromItemPoint(canvas, mapToItem(canvas, CentreOf(this)));
}

void SceneObject::SetPosition(Vec2 position) {
    const QQuickItem* canvas = Engine::Get().Window().Canvas();
    SetLocalPosition(FromItemPoint(parentItem(), canvas->mapToItem(parentItem(), ToItemPoint(canvas, position))));
}

Vec2 SceneObject::LocalScale() const {
    return stretchFactors_ * scale();
}

// Equal factors use the item's own scale, uneven ones the stretch, and the other is reset to 1
// because LocalScale multiplies the two. (2, 2) gives scale 2 and stretch (1, 1); (-1, 1) gives
// scale 1 and stretch (-1, 1).
void SceneObject::SetLocalScale(Vec2 scale) {
    const bool uniform = scale.x() == scale.y();
    setScale(uniform ? scale.x() : 1);
    SetStretch(uniform ? Vec2(1, 1) : scale);
}

void SceneObject::SetStretch(Vec2 factors) {
    if (std::exchange(stretchFactors_, factors) == factors) return;
    if (!stretch_) stretch_ = new Stretch(*this);
    stretch_->update();
}

Ref<SceneObject> SceneObject::Parent() const {
    for (QQuickItem* item = parentItem(); item; item = item->parentItem()) {
        if (auto* object = qobject_cast<SceneObject*>(item)) return object;
    }
    return nullptr;
}

void SceneObject::SetParent(SceneObject* parent) {
    // Read before the move, because it may be measured from the old parent's centre.
    const Vec2 position = LocalPosition();
    QQuickItem* container = Ref(parent)->Container();
    setParent(container);
    Engine::Get().Components().WithBatchedChanges([&] { setParentItem(container); });
    if (container == parent) SetLocalPosition(position);
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> children;
    for (QQuickItem* item : container_ ? container_->childItems() : childItems()) {
        if (auto* child = qobject_cast<SceneObject*>(item); child && !child->doomed_) children.push_back(child);
    }
    return children;
}

// Counts every child item, plain and doomed ones too, so it can differ from the place in
// Children().
int SceneObject::SiblingIndex() const {
    return static_cast<int>(Ref(parentItem())->childItems().indexOf(this));
}

// The index counts among the others: in A, B, C, moving A to 1 puts it before C. Below 0 it goes
// first, past the end last.
void SceneObject::SetSiblingIndex(int index) {
    QList<QQuickItem*> others = Ref(parentItem())->childItems();
    others.removeOne(this);
    if (others.isEmpty()) return;
    if (index < others.size()) {
        stackBefore(others[std::max(index, 0)]);
    } else {
        stackAfter(others.last());
    }
}

QObject* SceneObject::Search(bool (*matches)(QObject*), bool deep) {
    return SearchItem(*this, matches, deep);
}

void SceneObject::Adopt(SceneComponent* component) {
    component->setParent(this);
    // QML makes these two calls itself for a component declared in a scene; one created in code
    // gets them here, once it has its parent.
    component->classBegin();
    component->componentComplete();
    Engine::Get().Components().AdmitNewcomers();
}

Ref<SceneObject> SceneObject::Instantiate(QQmlComponent* source) {
    return Engine::Get().Instantiate(*Ref(source), *Container());
}

Ref<SceneObject> SceneObject::Instantiate(const QString& templateName) {
    return Instantiate(&Engine::Get().Template(templateName));
}

void SceneObject::Destroy() {
    // Hides the object from Children() at once, though it lives on until the end of the frame.
    doomed_ = true;
    Engine::Get().DestroyAtEndOfFrame(this);
}

void SceneObject::DestroyChildren() {
    for (const auto& child : Children()) child->Destroy();
}

void SceneObject::KeepAcrossScenes() {
    SceneObject& layer = Engine::Get().LongLivedLayer();
    if (!layer.isAncestorOf(this)) SetParent(&layer);
}

void SceneObject::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    // A mere move ends here. A new size shifts the centre, on which both the corner and the
    // stretch depend.
    if (now.size() == before.size()) return;
    Place();
    if (stretch_) stretch_->update();
}

void SceneObject::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change != ItemParentHasChanged) return;
    // Emptied as well as disconnected, since Place connects to the new parent only when the first
    // watch is empty.
    for (auto& watch : parentSizeWatch_) disconnect(std::exchange(watch, {}));
    if (data.item) Place();
}
