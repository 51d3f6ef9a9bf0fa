#pragma once

#include <QStringList>
#include <QVariantMap>
#include <functional>

struct GraphResult {
    QString error;  // Empty on success.
    QVariantMap values;
};

// The social network's login service. Its callbacks run at the frame's service point.
class SocialLoginService {
public:
    enum class ShareDialogMode { kAutomatic, kWeb };

    virtual ~SocialLoginService() = default;

    virtual bool IsInitialized() const = 0;

    // `gameShown` is told when the service's own screen covers the game, and when it goes again.
    virtual void Initialize(std::function<void()> done, std::function<void(bool)> gameShown) = 0;

    virtual void ActivateApp() = 0;
    virtual void SetShareDialogMode(ShareDialogMode mode) = 0;

    virtual bool IsLoggedIn() const = 0;

    // `done` runs whatever the outcome; IsLoggedIn tells which it was.
    virtual void LogInWithReadPermissions(const QStringList& permissions, std::function<void()> done) = 0;

    virtual QString AccessToken() const = 0;
    virtual void GraphGet(const QString& path, std::function<void(const GraphResult&)> done) = 0;
    virtual void LogOut() = 0;
};
