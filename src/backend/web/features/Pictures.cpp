/*
 * Offers the built-in avatars, stores the pictures that players send in, and serves both kinds.
 * Avatars are known by their path: AvatarPictures builds the list once, and both the choosing and
 * the serving of an avatar check against it. An upload passes through Upload, which turns each
 * failure into a JSON Outcome with a matching status, and is found again later by the path of its
 * address.
 */
#include <QFile>
#include <QUrl>

#include "backend/runtime/Guarded.h"
#include "backend/web/Http.h"
#include "backend/web/Jpeg.h"
#include "backend/web/features/Features.h"
#include "foundation/records/ResponseWs.h"

namespace backend {
namespace {

// Measured on the decoded picture, so the base64 text of an accepted upload may be about a third
// longer than these 1,048,576 bytes.
constexpr qsizetype kMaxUploadBytes = 1 << 20;
constexpr int kMaxUploadSide = 4096;

// The list is built at the first call and lives until the program ends, so the returned reference
// stays valid. Numbers run from 1 up to and including kAvatarCount.
const QStringList& AvatarPictures() {
    static const QStringList pictures = [] {
        QStringList all;
        for (int number = 1; number <= kAvatarCount; ++number) all << AvatarPicture(number);
        return all;
    }();
    return pictures;
}

HttpResponse Picture(const QByteArray& type, const QByteArray& bytes) {
    return {.contentType = type,
            .body = bytes,
            .headers = {{"Cache-Control", "max-age=86400"}, {"X-Content-Type-Options", "nosniff"}}};
}

HttpResponse Outcome(int status, const QString& message) {
    const ResponseWs outcome{.success = status == kHttpOk, .message = message};
    return {.status = status, .contentType = "application/json", .body = Json::Write(outcome).toUtf8()};
}

// The session is checked before the attempt is counted, so nobody without one can use up another
// player's attempts. From there on the attempt counts even if the picture is then refused.
HttpResponse Upload(WebContext& web, const QByteArray& form) {
    const QString userId = FormField(form, "UserId");
    const auto player = ParseAccountId(userId);
    if (!player || !web.store.accounts.IsSession(*player, FormField(form, "SessionKey"))) {
        return Outcome(kHttpForbidden, "Not logged in");
    }
    if (web.changesByPlayer.IsExhausted(userId)) return Outcome(kHttpTooManyRequests, kTooManyAttempts);
    web.changesByPlayer.Count(userId);

    // Without this option Qt skips characters that are not base64 and decodes the rest. With it a
    // damaged text gives no picture at all, and ends as "not a JPEG" below.
    const auto jpeg =
        QByteArray::fromBase64Encoding(FormField(form, "ProfilePic"), QByteArray::AbortOnBase64DecodingErrors);
    const auto size = jpeg ? JpegSize(*jpeg) : std::nullopt;
    if (!size) return Outcome(kHttpBadRequest, "The picture is not a JPEG");
    // The longer side decides: 4096 x 4096 passes, 4097 x 10 does not.
    if (jpeg.decoded.size() > kMaxUploadBytes || std::max(size->width(), size->height()) > kMaxUploadSide) {
        return Outcome(kHttpTooLarge, "The picture is too large");
    }
    const bool saved = Guarded("a picture upload", [&] { web.store.accounts.SaveUpload(*player, *jpeg); });
    return saved ? Outcome(kHttpOk, "Picture saved") : Outcome(kHttpServerError, kTryLater);
}

}  // namespace

std::vector<JsonUtils::AvtarPojo> Avatars(const Request& request) {
    const QString origin = request.Origin();
    std::vector<JsonUtils::AvtarPojo> avatars;
    for (const QString& picture : AvatarPictures()) avatars.push_back({.Image = PictureUrl(picture, origin)});
    return avatars;
}

void GetAvatars(const Request& request) {
    request.AnswerList(Avatars(request));
}

// Other players load this address, so only our own avatars are taken. Anything else leaves the picture as it was.
void ChooseAvatar(const Request& request) {
    Account account = request.Player();
    // Scheme, host and query are dropped, so a full address matches the bare path in the list,
    // whichever origin it was built with.
    const QString picture = QUrl(request.Param(PlayerConstants::KEY_PIC_URL)).path();
    if (AvatarPictures().contains(picture)) {
        account.picture = picture;
        request.store.accounts.Update(account);
    }
    // Answers with the stored picture, so after a refused choice the client gets its old one back.
    request.AnswerRow(JsonUtils::AvtarPojo{.Image = PictureUrl(account.picture, request.Origin())});
}

void ServeAvatar(WebContext&, const HttpRequest& request, const HttpReply& reply) {
    const QString picture = PathOf(request);
    // The path goes straight into a resource name below, so it must first equal a known picture.
    if (picture != kBotPicture && !AvatarPictures().contains(picture)) return reply(NotFound());
    QFile file(":/web" + picture);
    reply(file.open(QIODevice::ReadOnly) ? Picture("image/png", file.readAll()) : NotFound());
}

void ServeUpload(WebContext& web, const HttpRequest& request, const HttpReply& reply) {
    const auto jpeg = web.store.accounts.FindUpload(PathOf(request));
    reply(jpeg ? Picture("image/jpeg", *jpeg) : NotFound());
}

void TakeUpload(WebContext& web, const HttpRequest& request, const HttpReply& reply) {
    reply(Upload(web, request.body));
}

}  // namespace backend
