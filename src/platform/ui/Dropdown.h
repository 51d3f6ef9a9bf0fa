/*
 * Keeps a list of options and the index of the chosen one, and reports changes to C++ through an
 * event and to QML through signals.
 */
#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/SceneObject.h"

class Dropdown : public SceneObject {
    Q_OBJECT
    Q_PROPERTY(QStringList options READ Options WRITE SetOptions NOTIFY optionsChanged)
    Q_PROPERTY(int value READ Value WRITE SetValue NOTIFY valueChanged)

public:
    // With the new index; raised by SetValue too.
    Event<int> OnValueChanged;

    const QStringList& Options() const { return options_; }
    void SetOptions(const QStringList& options);
    int Value() const { return value_; }
    // Set the options first: an index outside the current list is ignored.
    void SetValue(int index);

signals:
    void optionsChanged();
    void valueChanged();

private:
    QStringList options_;
    // Already 0 at the start, so choosing 0 first raises nothing.
    int value_ = 0;
};
