/*
 * Holds the grid's cells and measures for RangeScript's OnStart to fill.
 */
#pragma once

#include <QQmlComponent>

#include "platform/engine/SceneComponent.h"

// The grid of coin ranges.
class RangeScript : public SceneComponent {
    Q_OBJECT

public:
    static inline const QString GetBuyList = "GetBuyList";

    SCENE_REF(QQmlComponent, CellTemplate)
    SCENE_REF_OPTIONAL(SceneObject, Content)
    int rowCount = 0;
    int columCount = 3;
    int itemCount = 0;
    // OnStart uses this height as it stands, but overwrites itemCount and ContentWidth, so their
    // zeros last only until then.
    int ContentHeight = 667;
    int ContentWidth = 0;
    std::vector<Ref<SceneObject>> list;
    QStringList PurchageListlist;

    void OnItemClikResponse(int position);

protected:
    void OnStart() override;
};
