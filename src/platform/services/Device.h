#pragma once

#include <QString>
#include <QUrl>

enum class RuntimePlatform { Android, IPhone, Other };

// What the app knows of itself and of the handset, and the few things it asks the handset to do.
class Device {
public:
    static inline const QString kAppVersion = "1.0";
    static inline const QString kAppIdentifier = "com.cards.vellorin";

    explicit Device(QString dataFolder);
    virtual ~Device() = default;

    // The desktop stands in for an Android handset.
    virtual RuntimePlatform Platform() const { return RuntimePlatform::Android; }
    QString PlatformName() const;

    // Kept in a file of its own, so that it outlives a log-out.
    const QString& UniqueIdentifier() const { return identifier_; }

    const QString& DataFolder() const { return dataFolder_; }
    QString CacheFolder() const;

    // Opens the browser. Addresses can come from the server, so anything but a web address is refused.
    void OpenUrl(const QString& address);

    virtual void Quit() = 0;
    virtual void Vibrate() = 0;

    // A desktop has one pointer and its own screen saver, so there these two switches are only remembered.
    bool multiTouchEnabled = true;
    bool screenMaySleep = true;

private:
    virtual void Browse(const QUrl& url) = 0;

    QString dataFolder_;
    QString identifier_;
};
