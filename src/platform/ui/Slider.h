/*
 * Keeps a value between two limits and offers it to QML as properties and to C++ as events. A
 * press is handled as a move, so the value jumps to the pointer at once, and the release is
 * reported separately.
 */
#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/SceneObject.h"

class Slider : public SceneObject {
    Q_OBJECT
    Q_PROPERTY(double minimum READ Minimum WRITE SetMinimum NOTIFY changed)
    Q_PROPERTY(double maximum READ Maximum WRITE SetMaximum NOTIFY changed)
    Q_PROPERTY(double value READ Value WRITE SetValue NOTIFY changed)
    Q_PROPERTY(double fraction READ Fraction NOTIFY changed)
    Q_PROPERTY(bool wholeNumbers MEMBER wholeNumbers_)

public:
    SCENE_REF(SceneObject, Handle)

    Slider();

    // Raised by SetValue too.
    Event<double> OnValueChanged;
    // Raised when the button is let go, whether or not the value moved, and before the released
    // signal.
    Event<> OnReleased;

    double Minimum() const { return minimum_; }
    double Maximum() const { return maximum_; }
    double Value() const { return value_; }
    void SetMinimum(double minimum);
    void SetMaximum(double maximum);
    // Kept within the range.
    void SetValue(double value);

signals:
    void changed();
    void released();

protected:
    void mousePressEvent(QMouseEvent* event) override { mouseMoveEvent(event); }
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    // Where the value lies in the range, from 0 to 1: 25 between 0 and 100 gives 0.25. An empty
    // range gives 0 instead of dividing by zero.
    double Fraction() const { return maximum_ > minimum_ ? (value_ - minimum_) / (maximum_ - minimum_) : 0; }

    double minimum_ = 0;
    double maximum_ = 100;
    double value_ = 0;
    // Rounds in SetValue, before the limits are applied, so a limit that is not whole can still be
    // the value.
    bool wholeNumbers_ = true;
};
