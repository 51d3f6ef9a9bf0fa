#pragma once

#include "platform/engine/SceneComponent.h"
#include "platform/ui/Button.h"

// Base of the lists that make one cell per item below their own object, afresh for every answer.
class CellList : public SceneComponent {
    Q_OBJECT
    Q_PROPERTY(int _columCount MEMBER columCount)

public:
    SCENE_REF(QQmlComponent, CellTemplate)
    // What scrolls; the list sets its height.
    SCENE_REF(SceneObject, Content)

    int rowCount = 0;
    int columCount = 3;
    int itemCount = 0;
    int ContentHeight = 0;
    std::vector<Ref<SceneObject>> list;
    QStringList PurchageListlist;

protected:
    void OnDisable() override { StopObserving(); }

    void ClearCells();
    void SizeAsGrid(int count);
    void SetContentHeight(int height);
    Ref<SceneObject> AddCell();

    template <class Handler>
    void OnCellClick(SceneObject& cell, Handler handler) {
        cell.GetComponentInChildren<Button>()->OnClick.Add(this, handler);
    }
    static void LogClick(int position) { Log::Debug("Clicked Button: " + QString::number(position)); }
};
