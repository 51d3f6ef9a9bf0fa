#pragma once

#include "backend/rooms/WebService.h"

namespace backend {

inline constexpr int kHttpOk = 200;
inline constexpr int kHttpBadRequest = 400;
inline constexpr int kHttpForbidden = 403;
inline constexpr int kHttpNotFound = 404;
inline constexpr int kHttpTooLarge = 413;
inline constexpr int kHttpTooManyRequests = 429;
inline constexpr int kHttpServerError = 500;

QByteArray PathOf(const HttpRequest& request);
QByteArray QueryOf(const HttpRequest& request);

// One field of a query or of a form-url-encoded body, decoded. Empty when it is missing.
QByteArray FormField(const QByteArray& form, const QByteArray& name);

HttpResponse NotFound();

}  // namespace backend
