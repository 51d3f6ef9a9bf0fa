/*
 * Loads the saved language when the scene creates the object, and saves each language it is asked
 * to load. All the setLanguage overloads end in setLanguageWeb, which fills the table and tells
 * the receivers.
 */
#include "foundation/language/LanguageController.h"

#include "foundation/saved/SavedText.h"
#include "platform/engine/Resources.h"

REGISTER_COMPONENT(LanguageController)

namespace {

constexpr char kLanguageKey[] = "_language";

}  // namespace

void LanguageController::OnCreate() {
    const QString saved = SavedText(kLanguageKey, Lang::kDefaultLanguage);
    isWebXMLFile ? setLanguageWeb(webPath, saved) : setLanguage(saved);
}

void LanguageController::OnStart() {
    Object()->KeepAcrossScenes();
}

void LanguageController::setLanguage(const QString& wanted) {
    setLanguage(languageXMLFile, wanted);
}

void LanguageController::setLanguage(const TextAsset& asset, const QString& wanted) {
    // Without a text nothing changes: the language, the saved choice and the table stay as they
    // were.
    if (asset) setLanguageWeb(*asset, wanted);
}

void LanguageController::setLanguage(const QString& path, const QString& wanted) {
    setLanguage(Resources::LoadText(path), wanted);
}

void LanguageController::setLanguageWeb(const QString& xmlText, const QString& wanted) {
    // Set before the event is raised, since receivers that call setText get their font by this
    // field.
    language = wanted;
    SaveText(kLanguageKey, language);
    if (Strings.Load(xmlText, language)) OnLanguageChanger(*this);
}

void LanguageController::setText(Ref<Label> label, const QString& key, const QString& suffix) const {
    label->SetText(getString(key) + suffix);
    if (const QString font = getFontForLanguage(); !font.isEmpty()) label->SetFamily(font);
}

QString LanguageController::getFontForLanguage() const {
    // The order must match Lang::kLanguages: "Bengali" has index 3 and so gets BengaliFont. An
    // unknown language has index -1, which gives an empty name, and setText then keeps the label's
    // font.
    const QStringList fonts{EnglishFont, HindiFont, GujratiFont, BengaliFont};
    return fonts.value(Lang::kLanguages.indexOf(instance->language));
}
