#pragma once

#include "account/social/SignInDialog.h"
#include "platform/services/SocialLoginService.h"

// Stands in for the social network: a dialog asks for a name, and the graph knows that one person and no friends.
class DesktopSocialLogin : public QObject, public SocialLoginService {
public:
    bool IsInitialized() const override { return initialized_; }
    void Initialize(std::function<void()> done, std::function<void(bool)> gameShown) override;
    void ActivateApp() override {}
    void SetShareDialogMode(ShareDialogMode) override {}

    bool IsLoggedIn() const override { return person_.has_value(); }
    void LogInWithReadPermissions(const QStringList& permissions, std::function<void()> done) override;
    QString AccessToken() const override;
    void GraphGet(const QString& path, std::function<void(const GraphResult&)> done) override;
    void LogOut() override { person_.reset(); }

private:
    GraphResult Lookup(const QString& path) const;
    QString PersonId() const;

    bool initialized_ = false;
    std::function<void(bool)> gameShown_ = [](bool) {};
    std::optional<SignInDialog::Person> person_;
    Ref<SignInDialog> dialog_;
};
