#pragma once

#include "platform/engine/SceneObject.h"

// Dims what lies behind it and keeps taps from reaching it. In QML it is a ScrimBase without a look, or a Scrim.
//
// The object that holds one is a layer, such as a popup with its backdrop. A layer that opens comes up over the open
// layers beside it, so that whatever opens last is on top. And when a scrim goes, the rest of the gesture that took
// it away does not reach what lay beneath.
class Scrim : public QQuickItem {
    Q_OBJECT

public:
    ~Scrim() override;

    // Puts the layer over every open layer beside it, and so on up to the scene, leaving all else in its place.
    static void BringForward(SceneObject& layer);

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void ShowsOrHides(bool shown) const;

    QMetaObject::Connection layerWatch_;
};
