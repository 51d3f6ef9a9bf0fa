/*
 * Loads pictures and other web content for scene components, keeping downloaded bodies in the
 * device's cache folder. getCachedWWW returns a call at once, from the cache or the web, and
 * doLoad waits for that same call to update the cache.
 */
#include "foundation/CommonUtils.h"

#include <QFileInfo>

#include "foundation/pictures/DownloadPicture.h"
#include "platform/engine/Log.h"
#include "platform/engine/LogInk.h"
#include "platform/engine/Service.h"
#include "platform/services/Device.h"
#include "platform/services/PrivateFiles.h"

namespace {

// 300 hours are twelve and a half days, counted from the file's last change.
constexpr std::chrono::seconds kCacheLifetime = std::chrono::hours(300);

// Empty when the address names no plain file.
QString CacheFileOf(const QString& url) {
    const QString name = url.section('/', -1);
    const bool plain =
        !name.isEmpty() && name != "." && name != ".." && !name.contains('\\') && !name.contains(QChar());
    return plain ? Service<Device>().CacheFolder() + '/' + name : QString();
}

bool IsFresh(const QFileInfo& file) {
    return file.isFile() && file.lastModified().secsTo(QDateTime::currentDateTime()) <= kCacheLifetime.count();
}

HttpCall ReadCached(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return HttpCall({.error = file.errorString()});
    return HttpCall({.status = HttpResponse::kOk, .body = file.readAll()});
}

}  // namespace

Routine CommonUtils::SetImageFromURL(SceneComponent* /*runner*/, QString url, Ref<Sprite> image) {
    Log::Debug(Log::Ink::Green, "pictureURL=" + url);
    return DownloadPicture(url, image, [] { Log::Debug("ProfilePicUrlSet"); });
}

HttpCall CommonUtils::getCachedWWW(SceneComponent* runner, const QString& url) {
    const QString path = CacheFileOf(url);
    const bool fromWeb = !IsFresh(QFileInfo(path));
    const HttpCall request = fromWeb ? Service<HttpClient>().Send(HttpRequest::Get(url)) : ReadCached(path);
    // Without a usable file name the content still comes from the web, but is not kept.
    if (!path.isEmpty()) Ref(runner)->StartRoutine(doLoad(request, path, fromWeb));
    return request;
}

Routine CommonUtils::doLoad(HttpCall request, QString filePath, bool fromWeb) {
    co_await request;
    const bool loaded = request.Response().IsSuccess();
    // A cached body is not written again, as that would renew its date and it would never expire.
    if (loaded && fromWeb) WritePrivateFile(filePath, request.Response().body);
    // A cache file that cannot be read is removed, so that the next request goes to the web.
    if (!loaded && !fromWeb) QFile::remove(filePath);
}
