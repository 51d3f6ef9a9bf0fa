#pragma once

#include "foundation/language/Lang.h"
#include "platform/engine/SceneComponent.h"
#include "platform/ui/Label.h"

// Keeps a label in the current language: the object itself, or the first label below it, which is a button's caption,
// a popup's title or a field's placeholder. Without a key it leaves the label alone.
//
//   Button { TextLocalization { key: "login_practice" } }
class TextLocalization : public SceneComponent {
    Q_OBJECT
    Q_PROPERTY(QString key MEMBER name WRITE SetKey)

public:
    QString name;
    Ref<Label> text;

    void SetKey(const QString& key);
    void onLanguageChange(const Lang& lang);

protected:
    void OnCreate() override;
    void OnEnable() override;
};
