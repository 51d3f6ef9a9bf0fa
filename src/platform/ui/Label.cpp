/*
 * Stores the text and font family, and signals only a real change, so setting an equal value is
 * silent.
 */
#include "platform/ui/Label.h"

REGISTER_QML_TYPE(Label, "LabelBase")

void Label::SetText(const QString& text) {
    if (text_ == text) return;
    text_ = text;
    emit textChanged();
}

void Label::SetFamily(const QString& family) {
    if (family_ == family) return;
    family_ = family;
    emit familyChanged();
}
