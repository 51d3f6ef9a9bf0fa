#pragma once

#include "foundation/language/Lang.h"
#include "platform/engine/SceneComponent.h"
#include "platform/ui/Label.h"

// A loader like Lang that a scene places, with a saved language of its own and a font for each language.
class LanguageController : public SceneComponent {
    Q_OBJECT

public:
    struct StringKey {};
    using OnLanguageChange = Event<const LanguageController&>;
    // The text of a resource, when there is one.
    using TextAsset = std::optional<QString>;

    static inline Ref<LanguageController> instance;
    static inline OnLanguageChange OnLanguageChanger;

    SCENE_VALUE(QString, languageXMLFile)
    // With the flag set, webPath holds the XML document itself.
    SCENE_VALUE(bool, isWebXMLFile)
    SCENE_VALUE(QString, webPath)
    // Font families; any may be empty.
    SCENE_VALUE(QString, EnglishFont)
    SCENE_VALUE(QString, HindiFont)
    SCENE_VALUE(QString, GujratiFont)
    SCENE_VALUE(QString, BengaliFont)

    QString language = Lang::kDefaultLanguage;
    StringTable Strings;

    LanguageController() { instance = this; }

    void setLanguage(const QString& wanted);
    void setLanguage(const TextAsset& asset, const QString& wanted);
    void setLanguage(const QString& path, const QString& wanted);
    void setLanguageWeb(const QString& xmlText, const QString& wanted);

    QString getLanguageName() const { return language; }
    QString getString(const QString& key) const { return Strings.Find(key, false); }
    void setText(Ref<Label> label, const QString& key, const QString& suffix) const;
    QString getFontForLanguage() const;

protected:
    void OnCreate() override;
    void OnStart() override;
};
