/*
 * Adds a text and a font family to a coloured Graphic, both open to QML bindings.
 */
#pragma once

#include "platform/ui/Graphic.h"

class Label : public Graphic {
    Q_OBJECT
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged)
    Q_PROPERTY(QString family READ Family WRITE SetFamily NOTIFY familyChanged)

public:
    /* Refers to the label's own string, so a later SetText changes what the caller sees. */
    const QString& Text() const { return text_; }
    void SetText(const QString& text);

    const QString& Family() const { return family_; }
    void SetFamily(const QString& family);

signals:
    void textChanged();
    void familyChanged();

private:
    QString text_;
    QString family_;
};
