#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QUrl>
#include <chrono>
#include <vector>

bool IsWebAddress(const QUrl& url);

// A field with a file name is a binary one, and makes its form a multipart form.
struct FormField {
    QString name;
    QByteArray value;
    QString fileName;
    QByteArray contentType = "application/octet-stream";
};

struct HttpRequest {
    static HttpRequest Get(const QString& address);
    static HttpRequest Post(const QString& address, const QByteArray& contentType, const QByteArray& body);
    static HttpRequest PostForm(const QString& address, const std::vector<FormField>& fields);
    static HttpRequest PostMultipart(const QString& address, const std::vector<FormField>& fields);

    QByteArray method = "GET";
    QUrl url;
    QMap<QByteArray, QByteArray> headers;
    QByteArray body;
    std::chrono::milliseconds timeout = std::chrono::seconds(30);
    qint64 maxResponseBytes = 4 << 20;
};

struct HttpResponse {
    static constexpr int kOk = 200;

    bool IsNetworkError() const { return !error.isEmpty(); }
    bool IsSuccess() const { return !IsNetworkError() && status / 100 == 2; }
    QByteArray Header(const QByteArray& name) const { return headers.value(name.toLower()); }
    QString Text() const { return QString::fromUtf8(body); }

    QString error;  // Set when no whole answer came. An answer with an error status is still an answer.
    int status = 0;
    QMap<QByteArray, QByteArray> headers;  // By lower-case name.
    QByteArray body;
};
