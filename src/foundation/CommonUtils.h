#pragma once

#include "platform/decimal/Decimal.h"
#include "platform/engine/SceneComponent.h"
#include "platform/services/HttpClient.h"
#include "platform/ui/Sprite.h"

class CommonUtils {
public:
    // "12,345,678". A half goes to the even neighbour; a text that is no number throws DecimalError.
    static QString FormatScore(const Decimal& number) { return number.Round().ToGroupedString(); }
    static QString FormatScore(const QString& number) { return FormatScore(Decimal::Parse(number)); }

    // The same format, but a half goes away from zero.
    static QString getCoinsInWord(const Decimal& amount) { return amount.ToGroupedString(); }

    // For the caller to start. It downloads afresh each time, and on any failure leaves the image as it was.
    static Routine SetImageFromURL(SceneComponent* runner, QString url, Ref<Sprite> image);

    // A download that is kept in the cache folder, under the last segment of its address.
    static HttpCall getCachedWWW(SceneComponent* runner, const QString& url);
    static Routine doLoad(HttpCall request, QString filePath, bool fromWeb);
};
