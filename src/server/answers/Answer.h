#pragma once

#include <QStringList>

#include "platform/json/Json.h"

// The text of one web-RPC answer, and the ways in which the web server packs a record into it. Each of them throws
// JsonError when the text does not hold that record.
class Answer {
public:
    explicit Answer(QString text) : text_(std::move(text)) {}

    const QString& Text() const { return text_; }

    // The text with its passwords and session keys blanked.
    QString Loggable() const;

    // The values of its "Method" members, the outermost first. Empty when the text is no JSON.
    QStringList Methods() const;

    template <class Record>
    Record Whole() const {
        return Json::Read<Record>(text_);
    }

    // One object with an extra character on each side.
    template <class Record>
    Record Trimmed() const {
        return Json::Read<Record>(Inside());
    }

    // An array, read into a record whose only member is "Items".
    template <class Record>
    Record Wrapped() const {
        return Json::Read<Record>(AsItems());
    }

    QString AsItems() const { return "{\"Items\":" + text_ + '}'; }

private:
    QString Inside() const { return text_.size() < 2 ? QString() : text_.sliced(1, text_.size() - 2); }

    QString text_;
};
