/*
 * Splits a request's target into path and query, and picks decoded fields out of form data.
 */
#include "backend/web/Http.h"

namespace backend {

QByteArray PathOf(const HttpRequest& request) {
    const qsizetype mark = request.target.indexOf('?');
    return mark < 0 ? request.target : request.target.first(mark);
}

QByteArray QueryOf(const HttpRequest& request) {
    // Without a '?' this starts past the end, which mid answers with an empty array.
    return request.target.mid(PathOf(request).size() + 1);
}

QByteArray FormField(const QByteArray& form, const QByteArray& name) {
    // The added '&' at both ends let "id" match as first or last field, yet not inside "uid=7".
    const QByteArray fields = '&' + form + '&';
    const QByteArray opening = '&' + name + '=';
    const qsizetype found = fields.indexOf(opening);
    if (found < 0) return {};
    const qsizetype start = found + opening.size();
    // Plus signs go before the decoding, so that an encoded %2B stays a plus.
    return QByteArray::fromPercentEncoding(fields.sliced(start, fields.indexOf('&', start) - start).replace('+', ' '));
}

HttpResponse NotFound() {
    return {.status = kHttpNotFound, .body = "Not found\n"};
}

}  // namespace backend
