#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "game/content/scene/BundleConsumer.h"
#include "game/frontdoor/start/NativeLoginMode.h"
#include "game/ui/widgets/CircularProgress.h"

namespace protocol {
struct PlayerLoginResponse;
}

namespace game {

struct RestResponseError;

/// The first scene. It creates the session and shows the start-up's progress; then a returning player goes on to the
/// menu, and anyone else accepts the terms and starts as a guest or signs in.
class StartSceneController final : public BundleConsumer {
public:
    Ref<SceneObject> gameManagerTemplate;
    Ref<SceneObject> m3DLogo;
    /// The parent of the two panels, which turns like a card between them.
    Ref<SceneObject> panelHolder;
    Ref<SceneObject> introPanel;
    Ref<SceneObject> loginPanel;
    Ref<SceneObject> forgotPasswordButton;
    Ref<Text> forgotPasswordText;
    Ref<SceneObject> checkmarkImage;
    Ref<CircularProgress> circularProgress;
    /// Its height shows or hides the password.
    Ref<RectTransform> passwordField;
    Ref<TextField> textEmailAddress;
    Ref<TextField> textPassword;
    Ref<Text> loginPanelSubheader;
    Ref<Text> loginButtonText;

    void CheckStartLoading() { StartLoading(); }
    /// Only the first call counts.
    void StartLoading();

    /// Ticks or clears the terms box.
    void HandlePrivacyButton();
    void OnButtonPrivacyPolicyText();
    void OnNewPlayerButton();
    void FlipLoginPanel();
    /// Signs in, or asks for the reset mail.
    void HandleNativeLoginButton();
    /// Switches between those two.
    void HandleForgotPassword();
    void OnButtonLanguage();

    void updateSoundStatusDisplay(const std::string& status, float total, float item);
    void updatePreloadApparelStatusDisplay(const std::string& status, float total, float item);

private:
    static constexpr float cPasswordFieldOnHeight = 100;
    static constexpr float cPasswordFieldOffHeight = -1;

    void OnCreate() override;
    void OnStart() override {}
    void OnEnable() override;
    void OnDisable() override;

    void GameManager_OnLoadingComplete(bool playerExists) override;
    void updateStatusDisplay(const std::string& newStatus, float percTotal, float percItem) override;
    Sequence loadContextSpecificAssets() override;
    void GoToMainMenu();

    /// Begins a transition for a button that needs the terms accepted, and says whether it may go on.
    bool BeginWithTerms();
    void handleBackButton();
    bool IsResettingPassword() const { return _currentNativeLoginMode == NativeLoginMode::NATIVE_FORGOTPWD; }
    std::string LoginButtonLabel() const;
    std::string SwitchButtonLabel() const;
    void SetLoginMode(NativeLoginMode mode);

    void BeginBusy();
    void EndBusy();
    void OnLoginSuccess(const PlayerLoginResponse& response);
    void OnGenericServerError(const RestResponseError& error);
    void OnForgotPasswordSuccess();
    void OnForgotPasswordFailed(const RestResponseError& error);
    void ShowFailure(const std::string& message);

    bool _playerExists = false;
    bool loadingStarted = false;
    /// One of this scene's error popups is open.
    bool _modalIsActive = false;
    bool _agreedToTerms = false;
    NativeLoginMode _currentNativeLoginMode = NativeLoginMode::NATIVE_LOGINAUTH;
};
BOOST_DESCRIBE_STRUCT(StartSceneController, (BundleConsumer),
                      (gameManagerTemplate, m3DLogo, panelHolder, introPanel, loginPanel, forgotPasswordButton,
                       forgotPasswordText, checkmarkImage, circularProgress, passwordField, textEmailAddress,
                       textPassword, loginPanelSubheader, loginButtonText, HandlePrivacyButton,
                       OnButtonPrivacyPolicyText, OnNewPlayerButton, FlipLoginPanel, HandleNativeLoginButton,
                       HandleForgotPassword, OnButtonLanguage))

} // namespace game
