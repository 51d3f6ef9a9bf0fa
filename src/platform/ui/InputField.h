/*
 * Wraps an editor item and keeps no text of its own: reading and writing go straight to the
 * editor's "text" property.
 */
#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/SceneObject.h"

class InputField : public SceneObject {
    Q_OBJECT

public:
    SCENE_REF(QQuickItem, editor)

    Event<const QString&> OnValueChanged;
    // The return key.
    Event<> OnSubmit;

    // This and the three methods below need the editor to be set.
    QString Text() const { return editor->property("text").toString(); }
    void SetText(const QString& text) { editor->setProperty("text", text); }
    void Focus() { editor->forceActiveFocus(); }
    bool HasFocus() const { return editor->hasActiveFocus(); }

    InputField();

signals:
    void edited();
    void submitted();
};
