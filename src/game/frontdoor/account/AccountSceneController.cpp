/*
 * Runs the account menu, which shows a sign-in form to a guest and the account's details to anyone
 * else. ShowAccountPanel chooses between them from the current sign-in, and runs again once a
 * sign-in, a removed address or a restored guest has changed it. The form has three modes: the
 * small buttons change the mode, SwitchMode redraws the form, and OnButtonNativeLogin sends the
 * request that fits the mode. Logging out and deleting the account both end in Logoff, which
 * either restarts the game or loads the guest that is left.
 */
#include "game/frontdoor/account/AccountSceneController.h"

#include "engine/core/Strings.h"
#include "engine/ui/UiTweens.h"
#include "game/app/BF_Logger.h"
#include "game/app/GameManager.h"
#include "game/app/SoundManager.h"
#include "game/app/StringUtils.h"
#include "game/frontdoor/account/SupportMail.h"
#include "game/frontdoor/start/SignedIn.h"
#include "game/server/screens/ServerCall.h"
#include "game/ui/navigation/NavigationManager.h"
#include "game/ui/popups/ModalManager.h"
#include "game/ui/widgets/LabelFlip.h"

namespace game {
namespace {

using enum NativeLoginMode;

constexpr float kButtonFlipSeconds = 0.3f;
constexpr float kSubheaderFlipSeconds = 0.25f;
constexpr float kPasswordSlideSeconds = 0.5f;

void ShowNotice(std::string_view titleKey, std::string text, Callback<> onContinue = {})
{
    ModalManager::ShowInfoPopup(StringUtils::UIString(titleKey), std::move(text),
                                StringUtils::UIString("ContinueButton"), std::move(onContinue));
}

// Ends the server wait itself, so a failure handler that reports through here does not have to.
void ShowFailure(std::string_view titleKey, std::string text, Callback<> onContinue = {})
{
    EndServerWait();
    ShowNotice(titleKey, std::move(text), std::move(onContinue));
    SoundManager::PlaySoundAndForget(sounds::ui_error);
}

void Confirm(std::string_view titleKey, std::string_view textKey, Callback<> onYes)
{
    ModalManager::showYesNo(StringUtils::UIString(titleKey), StringUtils::UIString(textKey), nullptr, std::move(onYes),
                            {});
    SoundManager::PlaySoundAndForget(sounds::ui_button);
}

} // namespace

REGISTER_COMPONENT(AccountSceneController)

void AccountSceneController::OnStart()
{
    // Both measures must be taken before the form is first drawn. The reset mode sets the slot's
    // width and the row's spacing to 0, and the other modes restore them from these fields; left
    // at their initial 0, the fields would keep the password hidden.
    mPasswordSizeDeltaX = PasswordSlot().SizeDelta().x;
    mEmailPasswordSpacing = mEmailPasswordLayoutGroup->mSpacing;
    ShowAccountPanel();
}

RectTransform& AccountSceneController::PasswordSlot() const
{
    return RectTransform::Of(*mTextPassword->Object().Parent());
}

void AccountSceneController::ShowAccountPanel()
{
    const PlayerAuth& login = AuthManager::currentPlayerAuth();
    mPlayerIdText->SetText(StringUtils::UIString("PlayerIdValue", login.PublicPlayerId()));

    // Only AUTH_GUEST gets the sign-in form; every other status gets the member's form.
    const bool isGuest = login.authStatus == AuthStatus::AUTH_GUEST;
    mAccountLoginForm->Object().SetActive(isGuest);
    mAccountLoggedinForm->Object().SetActive(!isGuest);
    if (!isGuest) {
        // A member may have no such provider. The pointer is then null, the address is blank, and
        // neither removal nor verification is offered.
        const AuthProvider* provider = login.findProvider(AuthServer::AUTH_ZR);
        const bool verified = GameManager::Instance()->playerProfile.accountVerified;
        mRemoveEmailButtonObject->SetActive(provider != nullptr);
        mRemoveEmailButtonAddress->SetText(provider ? provider->email : "");
        mAccountVerifiedText->SetKey(verified ? "AccountVerified" : "AccountNotVerified");
        mAccountVerifyButton->SetActive(provider && !verified);
    }
    // The form is brought in line with its mode even while it is hidden, and without animation, so
    // it is right whenever it is shown.
    RefreshLoginPanel(false);
    NavigationManager::EndTransition();
}

// Gives each mode its three text keys: the main button, the button that switches between creating
// and signing in, and the subheader. In the creating mode, for example, the switch button reads
// "ButtonLoginExisting", which is where a press on it leads.
void AccountSceneController::RefreshLoginPanel(bool aDoTween)
{
    switch (mCurrentNativeLoginMode) {
    case NATIVE_LOGINAUTH:
        return ShowLoginButtons("LogIn", "ButtonCreateNewAccount", "ButtonLogin", aDoTween);
    case NATIVE_FORGOTPWD:
        return ShowLoginButtons("RESET", "ButtonCreateNewAccount", "ButtonReset", aDoTween);
    case NATIVE_LOGINCREATE:
        return ShowLoginButtons("ButtonCreate", "ButtonLoginExisting", "ButtonCreateNewAccount", aDoTween);
    }
}

void AccountSceneController::ShowLoginButtons(const char* mainKey, const char* switchKey, const char* subheaderKey,
                                              bool aDoTween)
{
    // The flips and the slide below all belong to this object. Completing them first lets a new
    // switch start from a settled form, not from a half-turned label or a half-closed slot.
    CompleteTweens(Object());
    const bool resetting = mCurrentNativeLoginMode == NATIVE_FORGOTPWD;
    const bool creating = mCurrentNativeLoginMode == NATIVE_LOGINCREATE;
    // The comparison is between translated texts, and it has to come before the label is given its
    // new one.
    if (aDoTween && mLoginButtonText->GetText() == StringUtils::UIString(mainKey))
        NavigationManager::EndTransition();

    // Either flips the object and changes the label on the way, or sets the key at once. For the
    // buttons the label's parent is what flips, so the whole button turns and not just its text.
    const auto show = [&](SceneObject& flipped, Text& label, const char* key, float halfSeconds) {
        if (aDoTween)
            FlipToText(Object(), flipped, label, StringUtils::UIString(key), halfSeconds);
        else
            label.SetKey(key);
    };
    show(*mLoginButtonText->Object().Parent(), *mLoginButtonText, mainKey, kButtonFlipSeconds);
    show(*mCreateNewButtonText->Object().Parent(), *mCreateNewButtonText, switchKey, kButtonFlipSeconds);
    show(mLoginPanelSubheader->Object(), *mLoginPanelSubheader, subheaderKey, kSubheaderFlipSeconds);
    // The same button leads into the reset mode and out of it, so its label depends on the mode.
    // Its text is set even when the next step hides it.
    show(mForgotPasswordButton->Object(), *mForgotPasswordText, resetting ? "ButtonLoginExisting" : "ForgotPassword",
         kButtonFlipSeconds);
    // The reset mode can be entered only from signing in, because this button is hidden while
    // creating. The delete button is shown in just the opposite case.
    mForgotPasswordButton->Object().SetActive(!creating);
    mDeleteButton->SetActive(creating);

    // Only the width changes. A slot of 300 by 40 becomes 0 by 40 for the reset mail, which needs
    // no password, and goes back to 300 in the other modes.
    const Vec2 slotSize{resetting ? 0 : mPasswordSizeDeltaX, PasswordSlot().SizeDelta().y};
    if (aDoTween)
        TweenSizeDelta(PasswordSlot(), slotSize, kPasswordSlideSeconds).Target(Object());
    else
        PasswordSlot().SetSizeDelta(slotSize);
    // The spacing has to go together with the slot, or a gap would remain beside the e-mail field.
    // It is written straight to the field, so the row must be told to lay itself out again.
    mEmailPasswordLayoutGroup->mSpacing = resetting ? 0 : mEmailPasswordSpacing;
    mEmailPasswordLayoutGroup->Invalidate();
}

// Never gives the reset mode, which is a detour: the flag keeps the mode that the player goes back
// to.
NativeLoginMode AccountSceneController::ChosenMode() const
{
    return mCurrentLoginIsToCreate ? NATIVE_LOGINCREATE : NATIVE_LOGINAUTH;
}

// Does not check for a running transition. The two buttons do so before they call it, while the
// answer to a reset request calls it directly.
void AccountSceneController::SwitchMode(NativeLoginMode mode)
{
    SoundManager::PlaySoundAndForget(sounds::ui_button);
    mCurrentNativeLoginMode = mode;
    RefreshLoginPanel(true);
}

void AccountSceneController::OnButtonCreateNew()
{
    if (NavigationManager::IsInTransition(false))
        return;
    // This works from the reset mode too. The flag is false there, since the reset is reached from
    // signing in, so a press turns it to true and opens the creating mode, as the button's label
    // says.
    mCurrentLoginIsToCreate = !mCurrentLoginIsToCreate;
    SwitchMode(ChosenMode());
}

void AccountSceneController::OnButtonForgotPassword()
{
    if (!NavigationManager::IsInTransition(false))
        SwitchMode(mCurrentNativeLoginMode == NATIVE_FORGOTPWD ? ChosenMode() : NATIVE_FORGOTPWD);
}

void AccountSceneController::OnButtonNativeLogin()
{
    if (NavigationManager::IsInTransition())
        return;
    SoundManager::PlaySoundAndForget(sounds::ui_button);
    const std::string email = mTextEmailAddress->GetText();
    const std::string password = mTextPassword->GetText();
    // Only the reset mode checks the address here; the other two pass on the fields as they were
    // typed.
    if (mCurrentNativeLoginMode == NATIVE_FORGOTPWD && email.empty()) {
        // The check at the top was made without the false that the mode buttons pass, so this
        // early way out ends the transition itself.
        NavigationManager::EndTransition();
        ShowNotice("Error", StringUtils::UIString("ErrorEmailPleaseEnter"));
        return;
    }

    // The wait that begins here is ended by the answer: each of the handlers passed below ends it,
    // directly or through ShowFailure.
    BeginServerWait();
    AuthManager& auth = AuthManager::getAuthInstance();
    switch (mCurrentNativeLoginMode) {
    case NATIVE_FORGOTPWD:
        return auth.nativeForgotPassword({this, &AccountSceneController::OnForgotPasswordSuccess},
                                         {this, &AccountSceneController::OnForgotPasswordFailed}, email);
    case NATIVE_LOGINCREATE:
        // Registering and signing in share one success handler, and this flag is how it tells them
        // apart. Both answers to a registration clear it.
        mRegisteringNewNative = true;
        return auth.nativeRegisterUser({this, &AccountSceneController::OnNativeLoginSuccess},
                                       {this, &AccountSceneController::OnNativeRegisterFail}, "", email, password);
    case NATIVE_LOGINAUTH:
        return auth.nativeLoginUser({this, &AccountSceneController::OnLoginSuccess},
                                    {this, &AccountSceneController::OnGenericServerError}, email, password);
    }
}

void AccountSceneController::OnLoginSuccess(const PlayerLoginResponse& response)
{
    AdoptSignIn(response);
    BF_Logger::LogAppTrace(
        "LoginSettingsController:onLoginSuccess - isNewUser={}, loggingInSocial=False, sameSocialPlayer=False",
        ToText(response.isNewUser));
    // Whoever has the device after a log-out must not find the password waiting in the form.
    mTextPassword->SetText("");
    EndServerWait();
    // Reads the flag and clears it in one step, so that a later sign-in is not greeted as a
    // registration. A registration gets the title and the text for a new account, a sign-in marked
    // isNewUser gets the new title with the ordinary text, and any other sign-in is welcomed back.
    const bool created = std::exchange(mRegisteringNewNative, false);
    ShowNotice(response.isNewUser || created ? "LoginSuccessTitle" : "WelcomeBack",
               StringUtils::UIString(created ? "LoginNativeRegisterSuccess" : "LoginSuccessMessage"),
               {this, &AccountSceneController::ShowAccountPanel});
}

void AccountSceneController::OnNativeRegisterFail(const RestResponseError& error)
{
    mRegisteringNewNative = false;
    // The form keeps its mode and what was typed, and is redrawn without animation once the notice
    // is closed.
    ShowFailure("Error", error.MessageOr("LoginErrorUnknown"), {this, [this] { RefreshLoginPanel(false); }});
}

// Tells a failed connection, where trying again may help, from a request that was answered with an
// error.
void AccountSceneController::OnGenericServerError(const RestResponseError& error)
{
    if (error.IsComError())
        ShowFailure("CommError", error.MessageOr("CommErrorRetry"));
    else
        ShowFailure("Error", error.MessageOr("LoginErrorUnknown"));
}

// Leaves the reset mode before the notice appears, so the player finds the previous form behind
// it.
void AccountSceneController::OnForgotPasswordSuccess()
{
    EndServerWait();
    SwitchMode(ChosenMode());
    ShowNotice("Success", StringUtils::UIString("ResetPasswordEmailRequestMessage"));
}

void AccountSceneController::OnForgotPasswordFailed(const RestResponseError& error)
{
    ShowFailure("Error", error.MessageOr("ResetPasswordError"));
}

void AccountSceneController::OnButtonVerify()
{
    if (NavigationManager::IsInTransition())
        return;
    SoundManager::PlaySoundAndForget(sounds::ui_button);
    // ServerCall carries this request, so unlike the sign-in it begins no wait here.
    ServerCall{.onFailure = {this, &AccountSceneController::OnVerificationFailed}}.Send(
        &RestLibrary::VerifyNativeEmail, {this, &AccountSceneController::OnVerificationSent});
}

void AccountSceneController::OnVerificationSent(const PlayerEmailResponse& response)
{
    ShowNotice("OptionsVerificationSent", StringUtils::UIString("OptionsVerifiedSuccess", response.email));
}

void AccountSceneController::OnVerificationFailed(const RestResponseError& error)
{
    ShowFailure("OptionsVerificationErrorTitle", error.MessageOr("ServerGenError"));
}

void AccountSceneController::OnButtonDeleteAccount()
{
    ModalManager::show2ButtonDialog(StringUtils::UIString("AccountDeleteHeader"),
                                    StringUtils::UIString("AccountDeleteBody"), StringUtils::UIString("AccountDelete"),
                                    {this, [this] { DeleteAccount(DeleteStatus::DELETE_DEFAULT); }}, true,
                                    StringUtils::UIString("ButtonCancel"), {}, false);
    SoundManager::PlaySoundAndForget(sounds::ui_button);
}

// The first request goes out with DELETE_DEFAULT. If it fails with ACCT_DELETE_MULT_ACCTS,
// OnDeleteFailed asks how far the deletion should reach and calls this again with that scope. Only
// a success logs the player off, and then without trying to unsubscribe from notifications.
void AccountSceneController::DeleteAccount(DeleteStatus scope)
{
    mCurrentDeleteType = scope;
    ServerCall{.onFailure = {this, &AccountSceneController::OnDeleteFailed}}.Send(
        &RestLibrary::DeleteAccount, {this, [this] { Logoff(false); }}, DeleteRequest{mCurrentDeleteType});
}

void AccountSceneController::OnDeleteFailed(const RestResponseError& error)
{
    // This one code is a question and not a final failure; all others are reported as usual.
    if (error.restResponse != RestResponse::ACCT_DELETE_MULT_ACCTS)
        return OnGenericServerError(error);
    // Both choices delete: the way out is the close button, as a tap outside.
    ModalManager::show2ButtonDialog(StringUtils::UIString("AccountDeleteHeader"),
                                    StringUtils::UIString("AcctDeleteAllOrOne"), StringUtils::UIString("AcctDeleteOne"),
                                    {this, [this] { DeleteAccount(DeleteStatus::DELETE_THIS_GAME); }}, false,
                                    StringUtils::UIString("AcctDeleteAll"),
                                    {this, [this] { DeleteAccount(DeleteStatus::DELETE_ALL); }}, true)
        ->ShowCloseButton();
    SoundManager::PlaySoundAndForget(sounds::ui_error);
}

void AccountSceneController::OnButtonRemoveEMail()
{
    Confirm("RemoveEmailButton", "RemoveEmailText", {this, &AccountSceneController::RemoveEmail});
}

void AccountSceneController::RemoveEmail()
{
    ServerCall{.onFailure = {this, &AccountSceneController::OnGenericServerError}}.Send(
        &RestLibrary::RemoveNativeEmail, {this, &AccountSceneController::OnEmailRemoved});
}

void AccountSceneController::OnEmailRemoved()
{
    // The stored sign-in must lose the address first, because ShowAccountPanel reads its provider
    // from there.
    AuthManager::getAuthInstance().EmailDeleted();
    ShowAccountPanel();
}

void AccountSceneController::OnButtonLogout()
{
    Confirm("LogOut", "LogOutConfirm", {this, [this] { Logoff(true); }});
}

// The status after the log-out decides what follows. AUTH_NONE means that nobody is left signed
// in, so the game starts over; with any other status the profile is loaded again and the menu
// stays open.
void AccountSceneController::Logoff(bool aAttemptNotificationUnsub)
{
    AuthManager::getAuthInstance().authManagerLogout(aAttemptNotificationUnsub);
    if (AuthManager::currentPlayerAuth().authStatus == AuthStatus::AUTH_NONE)
        RestartGame();
    else
        ReloadProfile({this, &AccountSceneController::PlayerGuestSuccessCallback});
}

// The caller chooses what a success does, while a failure has one handler. The first try after a
// log-out stays in this menu; a retry restarts the game.
void AccountSceneController::ReloadProfile(Callback<const PlayerLoginResponse&> onLoaded)
{
    BeginServerWait();
    AuthManager::getAuthInstance().initialPlayerGet(std::move(onLoaded),
                                                    {this, &AccountSceneController::PlayerFailureCallback});
}

void AccountSceneController::PlayerGuestSuccessCallback(const PlayerLoginResponse& response)
{
    // The guest is adopted before the notice, since closing the notice redraws the panel from the
    // current sign-in.
    AdoptRestoredGuest(response);
    EndServerWait();
    ShowNotice("LogOut", StringUtils::UIString("LogOutGuest"), {this, &AccountSceneController::ShowAccountPanel});
}

void AccountSceneController::PlayerFailureCallback(const RestResponseError& error)
{
    EndServerWait();
    Log::Error("***************Player Load Failure: {0}", error.defaultMessage);
    // Only a failed connection offers a retry. The retry comes back to this handler if it fails,
    // so it can be repeated as often as needed.
    if (!error.IsComError())
        return;
    ModalManager::ShowInfoPopup(StringUtils::UIString("CommError"), error.MessageOr("CommErrorRetry"),
                                StringUtils::UIString("ButtonRetry"),
                                {this, [this] {
                                     ReloadProfile({this, &AccountSceneController::PlayerSuccessCallback});
                                 }});
}

void AccountSceneController::PlayerSuccessCallback(const PlayerLoginResponse& response)
{
    GameManager::Instance()->HandlePlayerResponse(response.playerResponse);
    RestartGame();
}

// A retry arrives here with the wait from ReloadProfile still running, so it has to end before the
// scene changes. Logoff also comes here directly, without having begun one.
void AccountSceneController::RestartGame()
{
    EndServerWait();
    Object().GetWorld().LoadScene(NavigationManager::kStartScene);
}

void AccountSceneController::OnButtonSupport()
{
    OpenSupportMail();
    SoundManager::PlaySoundAndForget(sounds::ui_button);
}

} // namespace game
