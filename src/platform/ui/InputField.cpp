/*
 * Passes the field's signals on as events, leaving out edits made while no editor is set.
 */
#include "platform/ui/InputField.h"

REGISTER_QML_TYPE(InputField, "InputFieldBase")

InputField::InputField() {
    connect(this, &InputField::edited, this, [this] {
        if (editor) OnValueChanged(Text());
    });
    connect(this, &InputField::submitted, this, [this] { OnSubmit(); });
}
