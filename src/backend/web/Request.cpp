#include "backend/web/Request.h"

#include <QDateTime>

namespace backend {

QString DateText(Timestamp time) {
    return QDateTime::fromSecsSinceEpoch(time, Qt::UTC).toString(Qt::ISODate);
}

Request::Request(WebContext& context, WebCall webCall)
    : web(context),
      store(context.store),
      call(std::move(webCall)),
      player(ParseAccountId(call.userId).value_or(kHouse)) {}

JsonValue Request::Labelled(JsonValue object) const {
    object.Set("Method", call.method);
    return object;
}

void Request::AnswerRows(const JsonValue& rows) const {
    JsonValue answer = JsonValue::Array();
    for (const JsonValue& row : rows.Items()) answer.Append(Labelled(row));
    // Clients tell answers apart by the method's name, so even an empty list has to carry it.
    if (rows.Items().empty()) answer.Append(Labelled(JsonValue::Object()));
    call.Answer(answer.Serialize());
}

}  // namespace backend
