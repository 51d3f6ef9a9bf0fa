#pragma once

#include <QColor>

#include "platform/engine/SceneObject.h"

// Something drawn in a colour: a label's ink, or the tint that a sprite or a panel is multiplied by.
class Graphic : public SceneObject {
    Q_OBJECT
    Q_PROPERTY(QColor color READ Color WRITE SetColor NOTIFY colorChanged)

public:
    QColor Color() const { return color_; }
    void SetColor(QColor color);
    void SetAlpha(double alpha);

signals:
    void colorChanged();

private:
    QColor color_ = Qt::white;
};
