#pragma once

#include "foundation/language/StringTable.h"
#include "platform/engine/Event.h"

// The string table of the current language.
class Lang {
public:
    struct StringKey {};
    using OnLanguageChange = Event<const Lang&>;

    static inline const QString kResource = "Lang/lang";
    static inline const QString kDefaultLanguage = "English";
    static inline const QStringList kLanguages{kDefaultLanguage, "Hindi", "Gujrati", "Bengali"};

    // The one made last; null before the splash screen has started.
    static inline Lang* instance = nullptr;
    // Raised by every load that runs to its end.
    static inline OnLanguageChange OnLanguageChanger;

    // Makes the app's table from the resource. It lasts until the next call.
    static void Load(const QString& language);
    // The instance; an English one is loaded when there is none.
    static Lang& Current();
    static QString Text(const QString& key) { return Current().getString(key); }
    // "Version 1.0"
    static QString VersionText();

    // With `web`, `path` is the XML text itself.
    Lang(const QString& path, const QString& language, bool web);
    ~Lang();
    Q_DISABLE_COPY_MOVE(Lang)

    void setLanguage(const QString& path, const QString& language);
    void setLanguageWeb(const QString& xmlText, const QString& language);
    QString getString(const QString& key) const { return Strings.Find(key); }

    StringTable Strings;
};
