#pragma once

#include "platform/engine/SceneObject.h"

// Anything that opens over the screen: a popup, a dialog, a hub of popups, an overlay. In QML it is a Layer.
//
// Whatever opens last is on top: a layer that opens comes up over the open layers beside it, and each of its
// ancestors over theirs, up to the scene. Everything else keeps the place that the scene gave it.
//
// A layer that a tap takes away leaves a shield in its place for the rest of that gesture, the further taps of a
// quick double or triple tap at about the same spot, so that they reach nothing that lay beneath. Whatever opens
// later lies over the shield. A layer that goes by itself leaves nothing.
class Layer : public SceneObject {
    Q_OBJECT

public:
    explicit Layer(QQuickItem* parent = nullptr);

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void Opened();
    void ComeUp();
    void LeaveShield();
};
