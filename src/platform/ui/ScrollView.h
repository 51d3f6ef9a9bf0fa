#pragma once

#include "platform/engine/SceneObject.h"

class ScrollView : public SceneObject {
    Q_OBJECT
    // From 0 at the left to 1 at the right, and, with y up, from 0 at the bottom to 1 at the top.
    Q_PROPERTY(double horizontalPosition READ HorizontalPosition WRITE SetHorizontalPosition)
    Q_PROPERTY(double verticalPosition READ VerticalPosition WRITE SetVerticalPosition)

public:
    SCENE_REF(QQuickItem, flickable)

    double HorizontalPosition() const;
    void SetHorizontalPosition(double position);
    double VerticalPosition() const;
    void SetVerticalPosition(double position);

private:
    double HorizontalTravel() const;
    double VerticalTravel() const;
};
