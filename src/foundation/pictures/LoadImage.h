#pragma once

#include "platform/engine/SceneComponent.h"
#include "platform/ui/Sprite.h"

// Downloads pictures into sprites, and keeps each for the rest of the run.
class LoadImage : public SceneComponent {
    Q_OBJECT

public:
    // It runs on this long-lived component, perhaps after its caller has gone: capture scene objects as Ref.
    using Callback = std::function<void(bool loaded)>;

    struct MethodCallPojo {
        QString url;
        Ref<Sprite> image;
        Callback callback;
        Callback myCallback;
    };

    static inline Ref<LoadImage> Instance;
    static inline QHash<QString, Picture> cacheSprite;
    static inline std::vector<MethodCallPojo> ImageLoadCalls;

    // Does nothing for an empty address. Otherwise the callback runs once; on a failure the image stays as it was.
    static void loadImage(const QString& url, Ref<Sprite> image, Callback callback = {});
    static void ImageLoadCallMethod(const QString& url, Ref<Sprite> image, Callback callback);
    static Routine loadProfile(QString url, Ref<Sprite> image, Callback callback);

    static Picture loadFromCache(const QString& url) { return cacheSprite.value(url); }
    static void saveInCache(const QString& url, const Picture& picture);

    static void loadImageFromFile(const QString& path, Ref<Sprite> image);
    static Routine LoadImageFile(QString path, Ref<Sprite> image);

protected:
    void OnStart() override;
};
