/*
 * Declares the login scene with its view references, the names of its notifications and the state
 * of its reconnect routine. The public methods are the entry points for connection events and
 * login outcomes, while the form handling and the routines stay private.
 */
#pragma once

#include "account/social/FBController.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "server/BaseScene.h"
#include "server/IGameController.h"
#include "server/login/LoginOverlay.h"

// The login screen: by user name and password, in practice mode or through the social account.
class LoginSceneScript : public BaseScene {
    Q_OBJECT

public:
    // The notification names are matched as text, so sender and observer must use the same
    // constant.
    static inline const QString SignUpBenefit = "SignUpBenefit";
    static inline const QString GetChatMessage = "GetChatMessage";
    static inline const QString Alreadylogin = "Alreadylogin";

    // Set in OnCreate, and empty before a login scene has been created.
    static inline Ref<LoginSceneScript> Instance;

    SCENE_REF(SceneObject, ButtonContainer)
    SCENE_REF(Button, GuestLoginButton)
    SCENE_REF(Button, PracticeLoginButton)
    SCENE_REF(Button, FacebookLoginButton)
    SCENE_REF(SceneObject, LoginPopUp)
    SCENE_REF(InputField, Username)
    SCENE_REF(InputField, Password)
    SCENE_REF(Label, ValidationMsg)
    SCENE_REF(Button, LoginButton)
    SCENE_REF(LoginOverlay, OverlayInstance)
    SCENE_REF(Label, versionText)
    SCENE_REF(Label, BenefitText)
    SCENE_REF(Label, MessageText)
    SCENE_REF(SceneObject, LogoImage)
    SCENE_REF(SceneObject, BlockPopUp)
    SCENE_REF(Label, BlockMesgText)
    SCENE_REF(SceneObject, FbBlockPopUp)
    SCENE_REF(Label, FbBlockMesgText)
    SCENE_VALUE(double, ValidationAxisChange)

    ::FBController FBController;
    // Becomes true with the first sign-up benefit notification and is not reset here.
    bool isDefaultData = false;
    // Filled in OnStart; the form and the social login call through it.
    Ref<IGameController> GameControllerInstance;

    // Also stops an attempt that is still waiting, so the next one starts after the short gap
    // rather than the full ten seconds.
    void ServerDisconnected() override { CheckForConnection(); }
    void LoginSuccessfully() override;

    // Starts the reconnect routine afresh.
    void CheckForConnection();
    void FacebookLogin();

    void GetSignupBenefit();
    // Writes the sign-up reward from the saved common data, if it holds a readable amount.
    void SetDefaultData();
    void UserAlreadyLogin(const Notification& notification);

    // The outcomes of a login answer that lets nobody in.
    void ShowRefusal(const QString& message);
    void ShowSocialLoginBlocked(const QString& message);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnPause(bool paused) override;
    // Undoes what OnEnable observed, so that enabling the scene again does not observe twice.
    void OnDisable() override { StopObserving(); }

private:
    void BindButtons();
    void SubmitForm();
    void ShowValidation(const QString& message, double y);
    Routine Reconnect();
    Routine FetchCommonData();

    // The one reconnect routine, kept so that it can be stopped before another starts.
    RoutineHandle reconnecting_;
    // The time before which no attempt is sent. Zero lets the first one go at once.
    double nextAttempt_ = 0;
};
