#pragma once

#include "backend/rooms/WebService.h"
#include "backend/web/WebContext.h"
#include "platform/json/Json.h"

namespace backend {

inline constexpr auto kTryLater = "The server cannot do that just now. Please try again.";
inline constexpr auto kTooManyAttempts = "Too many attempts. Please try again in a minute.";

// ISO 8601, in UTC.
QString DateText(Timestamp time);

// A web RPC with what its handler needs. A copy can be answered later.
struct Request {
    Request(WebContext& context, WebCall webCall);

    QString Param(const QString& key) const { return call.params.value(key); }
    QString Origin() const { return "http://" + call.host; }
    Account Player() const { return store.accounts.Find(player).value(); }

    // The three shapes that clients read: {...}, [{...}] and [{...},{...}]. Each object gets the "Method" member.
    template <class Record>
    void AnswerObject(const Record& record) const {
        call.Answer(Labelled(Json::ToValue(record)).Serialize());
    }

    template <class Record>
    void AnswerRow(const Record& record) const {
        AnswerRows(JsonValue::Array({Json::ToValue(record)}));
    }

    template <class Record>
    void AnswerList(const std::vector<Record>& records) const {
        AnswerRows(Json::ToValue(records));
    }

    WebContext& web;
    Store& store;
    WebCall call;
    AccountId player;  // the house before a login

private:
    JsonValue Labelled(JsonValue object) const;
    void AnswerRows(const JsonValue& rows) const;
};

}  // namespace backend
