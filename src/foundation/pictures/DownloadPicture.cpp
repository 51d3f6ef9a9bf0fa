/*
 * Fetches a picture over HTTP and puts it into a sprite, keeping no copy for the next call.
 */
#include "foundation/pictures/DownloadPicture.h"

#include "foundation/pictures/DecodePicture.h"
#include "platform/engine/Service.h"
#include "platform/services/HttpClient.h"

// The address is taken by value because the routine outlives the call, and a reference could
// dangle once it waits.
Routine DownloadPicture(QString url, Ref<Sprite> image, void (*onSet)()) {
    if (url.isEmpty()) co_return;
    const HttpCall download = Service<HttpClient>().Send(HttpRequest::Get(url));
    co_await download;

    const Picture picture = DecodePicture(download.Response().body);
    // Tested after the wait, since the sprite may have gone while the download ran.
    if (!picture || !image) co_return;
    image->SetPicture(picture);
    if (onSet) onSet();
}
