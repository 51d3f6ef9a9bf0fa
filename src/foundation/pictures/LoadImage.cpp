/*
 * Loads pictures from the web or from a file into sprites, in routines that run on one instance
 * kept across scenes. A web picture is looked up by its address first; on a miss it is downloaded,
 * checked, decoded and stored for later calls. OnStart has to run before anything is loaded,
 * because both kinds of load start their routine through Instance.
 */
#include "foundation/pictures/LoadImage.h"

#include "foundation/pictures/DecodePicture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Service.h"
#include "platform/services/HttpClient.h"
#include "platform/services/PrivateFiles.h"

REGISTER_COMPONENT(LoadImage)

namespace {

// A random query gets past any cache on the way.
QString Uncached(const QString& url) {
    constexpr int kNonceLimit = 1'000'000'000;
    return url + "?t=" + QString::number(Engine::Get().RandomRange(1, kNonceLimit));
}

Picture PictureOf(const HttpResponse& response) {
    const QByteArray type = response.Header("Content-Type");
    // The header only decides whether the body is looked at; DecodePicture goes by the bytes, so a
    // PNG sent as image/jpeg still loads.
    const bool accepted = response.status == HttpResponse::kOk && (type == "image/png" || type == "image/jpeg");
    return accepted ? DecodePicture(response.body) : Picture();
}

}  // namespace

void LoadImage::OnStart() {
    Instance = this;
    Object()->KeepAcrossScenes();
}

void LoadImage::loadImage(const QString& url, Ref<Sprite> image, Callback callback) {
    if (!url.isEmpty()) ImageLoadCallMethod(url, image, std::move(callback));
}

void LoadImage::ImageLoadCallMethod(const QString& url, Ref<Sprite> image, Callback callback) {
    Instance->StartRoutine(loadProfile(url, image, std::move(callback)));
}

Routine LoadImage::loadProfile(QString url, Ref<Sprite> image, Callback callback) {
    Picture picture = loadFromCache(url);
    if (!picture) {
        const HttpCall download = Service<HttpClient>().Send(HttpRequest::Get(Uncached(url)));
        co_await download;
        picture = PictureOf(download.Response());
        // Stored under the plain address. Under the one with the random query, no later call would
        // find it. Failures are not stored, so the next call tries again.
        if (picture) saveInCache(url, picture);
    }
    if (picture && image) image->SetPicture(picture);
    // Reports whether there is a picture, not whether it was shown: if the sprite has gone, a
    // loaded picture still gives true.
    if (callback) callback(bool(picture));
}

void LoadImage::saveInCache(const QString& url, const Picture& picture) {
    // Two loads of one address that overlap both miss the cache and both download. The first to
    // finish fills the entry, and the second leaves it alone.
    if (!cacheSprite.contains(url)) cacheSprite.insert(url, picture);
}

void LoadImage::loadImageFromFile(const QString& path, Ref<Sprite> image) {
    Instance->StartRoutine(LoadImageFile(path, image));
}

Routine LoadImage::LoadImageFile(QString path, Ref<Sprite> image) {
    // Puts the reading and decoding off to the next frame, out of the caller's own. Files bypass
    // the cache, and a failure just leaves the sprite as it was.
    co_await NextFrame();
    const Picture picture = DecodePicture(ReadWholeFile(path));
    if (picture && image) image->SetPicture(picture);
}
