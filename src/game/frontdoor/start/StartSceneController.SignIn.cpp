/*
 * Handles the buttons of the start screen and the answers to its sign-in requests.
 * IsInTransition() without an argument also claims the transition, which keeps other buttons out
 * until EndTransition; with false it only asks. A request runs between BeginBusy and EndBusy, and
 * its success and failure callbacks both lead to EndBusy. The login panel serves two modes, login
 * and password reset, and SetLoginMode changes its labels and password field to match.
 */
#include "game/frontdoor/start/StartSceneController.h"
#include "engine/ui/UiTweens.h"
#include "game/app/GameManager.h"
#include "game/app/SoundManager.h"
#include "game/app/StringUtils.h"
#include "game/frontdoor/start/SignedIn.h"
#include "game/ui/navigation/NavigationManager.h"
#include "game/ui/popups/ModalManager.h"
#include "game/ui/widgets/LabelFlip.h"

namespace game {
namespace {

void PlayButtonSound()
{
    SoundManager::PlaySoundAndForget(sounds::ui_button);
}

void ShowInfo(std::string_view headerKey, std::string_view bodyKey)
{
    ModalManager::ShowInfoPopup(StringUtils::UIString(headerKey), StringUtils::UIString(bodyKey));
}

} // namespace

void StartSceneController::HandlePrivacyButton()
{
    // The modal is tested first, so that a press behind it returns without claiming a transition
    // that nobody would end.
    if (_modalIsActive || NavigationManager::IsInTransition())
        return;
    _agreedToTerms = !_agreedToTerms;
    checkmarkImage->SetActive(_agreedToTerms);
    PlayButtonSound();
    NavigationManager::EndTransition();
}

void StartSceneController::OnButtonPrivacyPolicyText()
{
    if (!NavigationManager::IsInTransition(false))
        NavigationManager::LoadMenuOverlay("Webview", false, NodeData{{NodeKey::WebViewTargetFolder, std::string()}});
}

void StartSceneController::OnButtonLanguage()
{
    NavigationManager::LoadMenuOverlay("LanguagePicker");
    PlayButtonSound();
}

// On true the transition is still claimed, and the caller has to see that it ends.
bool StartSceneController::BeginWithTerms()
{
    if (NavigationManager::IsInTransition())
        return false;
    PlayButtonSound();
    if (!_agreedToTerms)
        ShowInfo("Privacy", "PrivacyAgree");
    return _agreedToTerms;
}

void StartSceneController::OnNewPlayerButton()
{
    if (!BeginWithTerms())
        return;
    BeginBusy();
    // Either callback ends the busy state: OnLoginSuccess directly, OnGenericServerError through
    // ShowFailure.
    AuthManager::getAuthInstance().registerAsGuest({this, &StartSceneController::OnLoginSuccess},
                                                   {this, &StartSceneController::OnGenericServerError},
                                                   "DefaultPlayer");
}

void StartSceneController::FlipLoginPanel()
{
    if (!BeginWithTerms())
        return;
    // Set while the login panel is still out of view, as it may have been left in either mode.
    loginButtonText->SetText(LoginButtonLabel());
    forgotPasswordText->SetText(SwitchButtonLabel());

    TweenChain flip(*panelHolder);
    flip.Append(TweenScale(*panelHolder, Vec3(0, 1, 1), 0.3f));
    // Runs when the holder is squeezed to zero width, so the swap isn't seen. Both panels are
    // toggled, so exactly one must be active beforehand. The whole flip takes 0.3 + 0.4 = 0.7
    // seconds.
    flip.AppendCallback(this, [this] {
        introPanel->SetActive(!introPanel->IsActive());
        loginPanel->SetActive(!loginPanel->IsActive());
    });
    flip.Append(TweenScale(*panelHolder, 1, 0.4f)).OnComplete(&NavigationManager::EndTransition);
}

void StartSceneController::handleBackButton()
{
    if (loginPanel->IsActive())
        FlipLoginPanel();
}

void StartSceneController::HandleNativeLoginButton()
{
    if (_modalIsActive || NavigationManager::IsInTransition())
        return;
    PlayButtonSound();
    const std::string& email = textEmailAddress->GetText();
    AuthManager& auth = AuthManager::getAuthInstance();
    if (!IsResettingPassword()) {
        BeginBusy();
        auth.nativeLoginUser({this, &StartSceneController::OnLoginSuccess},
                             {this, &StartSceneController::OnGenericServerError}, email, textPassword->GetText());
    } else if (email.empty()) {
        // No request goes out for an empty address, so no callback will end the transition claimed
        // above.
        NavigationManager::EndTransition();
        ShowInfo("Error", "ErrorEmailPleaseEnter");
    } else {
        BeginBusy();
        auth.nativeForgotPassword({this, &StartSceneController::OnForgotPasswordSuccess},
                                  {this, &StartSceneController::OnForgotPasswordFailed}, email);
    }
}

void StartSceneController::HandleForgotPassword()
{
    // Only asks, because SetLoginMode claims the transition itself and would return before
    // changing the labels if it were claimed here.
    if (NavigationManager::IsInTransition(false))
        return;
    PlayButtonSound();
    SetLoginMode(IsResettingPassword() ? NativeLoginMode::NATIVE_LOGINAUTH : NativeLoginMode::NATIVE_FORGOTPWD);
}

std::string StartSceneController::LoginButtonLabel() const
{
    return StringUtils::UIString(IsResettingPassword() ? "RESET" : "LogIn");
}

std::string StartSceneController::SwitchButtonLabel() const
{
    return StringUtils::UIString(IsResettingPassword() ? "ExistingLogin" : "ForgotPassword");
}

void StartSceneController::SetLoginMode(NativeLoginMode mode)
{
    // Set before the labels are fetched, since they depend on the mode.
    _currentNativeLoginMode = mode;
    if (NavigationManager::IsInTransition())
        return;
    // Brings tweens left from an earlier change of mode to their end before new ones start on the
    // same widgets.
    CompleteTweens(Object());
    const bool resetting = IsResettingPassword();
    // Of the three flips, only this one ends the transition, so that it is ended once.
    FlipToText(Object(), *loginButtonText->Object().Parent(), *loginButtonText, LoginButtonLabel(), 0.3f,
               &NavigationManager::EndTransition);
    FlipToText(Object(), *forgotPasswordButton, *forgotPasswordText, SwitchButtonLabel(), 0.3f);
    FlipToText(Object(), loginPanelSubheader->Object(), *loginPanelSubheader,
               StringUtils::UIString(resetting ? "ResetPassword" : "AccountLogin"), 0.25f);
    const Vec2 size{passwordField->SizeDelta().x, resetting ? cPasswordFieldOffHeight : cPasswordFieldOnHeight};
    // Target ties the resize to this object instead of the field, so that the CompleteTweens above
    // reaches it next time.
    TweenSizeDelta(*passwordField, size, 0.5f).Target(Object());
}

void StartSceneController::BeginBusy()
{
    // The result is ignored because the button's handler has usually claimed the transition
    // already; the call makes sure that it is claimed.
    NavigationManager::IsInTransition();
    circularProgress->showProcessing(nullptr);
}

void StartSceneController::EndBusy()
{
    NavigationManager::EndTransition();
    circularProgress->doneProcessing();
}

void StartSceneController::OnLoginSuccess(const PlayerLoginResponse& response)
{
    // Prices and configuration are adopted before the main menu opens.
    AdoptSignIn(response);
    EndBusy();
    GoToMainMenu();
}

void StartSceneController::OnGenericServerError(const RestResponseError& error)
{
    ShowFailure(error.MessageOr("LoginErrorUnknown"));
}

void StartSceneController::OnForgotPasswordSuccess()
{
    // Must come before SetLoginMode, which would find the transition still claimed and leave the
    // panel showing the reset labels.
    EndBusy();
    SetLoginMode(NativeLoginMode::NATIVE_LOGINAUTH);
    ShowInfo("Success", "ResetPasswordEmailRequestMessage");
}

void StartSceneController::OnForgotPasswordFailed(const RestResponseError& error)
{
    ShowFailure(error.MessageOr("ResetPasswordError"));
}

void StartSceneController::ShowFailure(const std::string& message)
{
    // Set before EndBusy frees the transition, so that the login and terms buttons stay blocked
    // until the popup's callback clears it.
    _modalIsActive = true;
    EndBusy();
    ModalManager::ShowInfoPopup(StringUtils::UIString("Error"), message, StringUtils::UIString("ContinueButton"),
                                {this, [this] { _modalIsActive = false; }});
}

} // namespace game
