/*
 * Writes the text of its key into a label when it is enabled, when the key changes and when Lang
 * announces a load.
 */
#include "foundation/language/TextLocalization.h"

REGISTER_COMPONENT(TextLocalization)

void TextLocalization::SetKey(const QString& key) {
    name = key;
    // A key set before OnCreate has found the label is only stored; OnEnable writes its text.
    if (text) onLanguageChange(Lang::Current());
}

void TextLocalization::onLanguageChange(const Lang& lang) {
    if (text && !name.isEmpty()) text->SetText(lang.getString(name));
}

void TextLocalization::OnCreate() {
    text = Object()->GetComponentInChildren<Label>();
    Lang::OnLanguageChanger.Add(this, &TextLocalization::onLanguageChange);
}

void TextLocalization::OnEnable() {
    onLanguageChange(Lang::Current());
}
