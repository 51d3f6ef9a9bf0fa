#pragma once

#include <QQmlComponent>

#include "platform/engine/SceneComponent.h"

// The list of boots of the classic tables.
class BootAmountView : public SceneComponent {
    Q_OBJECT

public:
    SCENE_REF(SceneObject, container)
    SCENE_REF(QQmlComponent, RowTemplate)

protected:
    void OnEnable() override;
    virtual void Choose(int bootAmount);

private:
    void AddRow(const QString& bootAmount);
};
