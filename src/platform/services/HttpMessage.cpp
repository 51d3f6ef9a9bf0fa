/*
 * Builds requests and decides which addresses count as web addresses. A form goes out URL-encoded
 * unless a field has a file name, in which case the whole form becomes multipart; both end in
 * Post, which sets the content type.
 */
#include "platform/services/HttpMessage.h"

#include <QUuid>
#include <algorithm>

bool IsWebAddress(const QUrl& url) {
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https");
}

HttpRequest HttpRequest::Get(const QString& address) {
    return {.url = QUrl(address)};
}

HttpRequest HttpRequest::Post(const QString& address, const QByteArray& contentType, const QByteArray& body) {
    return {.method = "POST", .url = QUrl(address), .headers = {{"Content-Type", contentType}}, .body = body};
}

HttpRequest HttpRequest::PostForm(const QString& address, const std::vector<FormField>& fields) {
    if (std::ranges::any_of(fields, [](const FormField& field) { return !field.fileName.isEmpty(); })) {
        return PostMultipart(address, fields);
    }
    QByteArrayList pairs;
    for (const FormField& field : fields) {
        // Encoding keeps separators inside a value apart from those between pairs: a = "1 2" and b
        // = "x&y" give a=1%202&b=x%26y.
        pairs << QUrl::toPercentEncoding(field.name) + '=' + field.value.toPercentEncoding();
    }
    return Post(address, "application/x-www-form-urlencoded", pairs.join('&'));
}

HttpRequest HttpRequest::PostMultipart(const QString& address, const std::vector<FormField>& fields) {
    // Values go in unescaped, so the boundary must not occur in them; a random one of 32 hex
    // digits makes that practically certain.
    const QByteArray boundary = QUuid::createUuid().toByteArray(QUuid::Id128);
    QByteArray body;
    for (const FormField& field : fields) {
        body +=
            "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + QUrl::toPercentEncoding(field.name) + '"';
        if (!field.fileName.isEmpty()) {
            body +=
                "; filename=\"" + QUrl::toPercentEncoding(field.fileName) + "\"\r\nContent-Type: " + field.contentType;
        }
        body += "\r\n\r\n" + field.value + "\r\n";
    }
    body += "--" + boundary + "--\r\n";
    return Post(address, "multipart/form-data; boundary=" + boundary, body);
}
