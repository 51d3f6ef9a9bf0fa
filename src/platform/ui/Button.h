#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/SceneObject.h"

// Something to tap. In QML it is a ButtonBase without a look of its own, a Button or an IconButton.
class Button : public SceneObject {
    Q_OBJECT
    Q_PROPERTY(bool pressed READ IsPressed NOTIFY stateChanged)
    Q_PROPERTY(bool hovered READ IsHovered NOTIFY stateChanged)

public:
    Button();

    Event<> OnClick;

    void SetInteractable(bool interactable) { setEnabled(interactable); }
    bool IsInteractable() const { return isEnabled(); }
    // Acts as a tap would.
    Q_INVOKABLE void Click();

signals:
    void clicked();
    void stateChanged();

protected:
    void mousePressEvent(QMouseEvent*) override { SetState(true, hovered_); }
    void mouseMoveEvent(QMouseEvent* event) override { SetState(contains(event->position()), hovered_); }
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override { SetState(false, hovered_); }
    void hoverEnterEvent(QHoverEvent*) override { SetState(pressed_, true); }
    void hoverLeaveEvent(QHoverEvent*) override { SetState(pressed_, false); }

private:
    bool IsPressed() const { return pressed_; }
    bool IsHovered() const { return hovered_; }
    void SetState(bool pressed, bool hovered);

    bool pressed_ = false;
    bool hovered_ = false;
};
