/*
 * Fills a table with the texts of one language, from a resource or from XML text, and announces
 * each load that ran to its end.
 */
#include "foundation/language/Lang.h"

#include "platform/engine/Resources.h"
#include "platform/services/Device.h"

void Lang::Load(const QString& language) {
    static std::unique_ptr<Lang> table;
    // The new table is complete before the old one is destroyed, so the old destructor finds
    // `instance` pointing elsewhere and leaves it.
    table = std::make_unique<Lang>(kResource, language, false);
}

Lang& Lang::Current() {
    if (!instance) Load(kDefaultLanguage);
    return *instance;
}

QString Lang::VersionText() {
    return Text("version") + ' ' + Device::kAppVersion;
}

Lang::Lang(const QString& path, const QString& language, bool web) {
    // Set before loading, because a receiver of OnLanguageChanger may call Current, which must
    // find this table instead of loading another.
    instance = this;
    web ? setLanguageWeb(path, language) : setLanguage(path, language);
}

Lang::~Lang() {
    if (instance == this) instance = nullptr;
}

void Lang::setLanguage(const QString& path, const QString& language) {
    if (const auto xml = Resources::LoadText(path)) {
        setLanguageWeb(*xml, language);
    } else {
        Log::Error("No language resource " + path);
    }
}

void Lang::setLanguageWeb(const QString& xmlText, const QString& language) {
    if (Strings.Load(xmlText, language)) OnLanguageChanger(*this);
}
