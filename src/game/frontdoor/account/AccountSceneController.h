#pragma once

#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextField.h"
#include "game/frontdoor/start/NativeLoginMode.h"
#include "game/server/errors/RestResponseError.h"
#include "protocol/records/Account.h"

namespace game {

/// The modal menu "Account". A guest creates an e-mail account here or signs in to one; a member verifies or removes
/// the address, or logs out.
class AccountSceneController final : public Component {
public:
    Ref<RectTransform> mAccountLoginForm;
    Ref<RectTransform> mAccountLoggedinForm;
    Ref<Text> mAccountVerifiedText;
    Ref<SceneObject> mAccountVerifyButton;
    Ref<TextField> mTextEmailAddress;
    /// Its parent is the slot in the row, whose width shows or hides it.
    Ref<TextField> mTextPassword;
    Ref<RowLayout> mEmailPasswordLayoutGroup;
    Ref<Text> mLoginPanelSubheader;
    Ref<Text> mLoginButtonText;
    Ref<RectTransform> mForgotPasswordButton;
    Ref<Text> mForgotPasswordText;
    Ref<Text> mCreateNewButtonText;
    Ref<Text> mPlayerIdText;
    Ref<SceneObject> mRemoveEmailButtonObject;
    Ref<Text> mRemoveEmailButtonAddress;
    Ref<SceneObject> mDeleteButton;

    /// Creates the account, signs in or asks for the reset mail, as the form's mode says.
    void OnButtonNativeLogin();
    /// Switches between creating and signing in.
    void OnButtonCreateNew();
    /// Switches to the reset mail, or back.
    void OnButtonForgotPassword();
    void OnButtonVerify();
    void OnButtonDeleteAccount();
    void OnButtonLogout();
    void OnButtonRemoveEMail();
    void OnButtonSupport();

    /// The answers to the profile's reload after a log-out; the last is that of a retry.
    void PlayerGuestSuccessCallback(const PlayerLoginResponse& response);
    void PlayerFailureCallback(const RestResponseError& error);
    void PlayerSuccessCallback(const PlayerLoginResponse& response);

private:
    void OnStart() override;

    void ShowAccountPanel();
    void RefreshLoginPanel(bool aDoTween);
    void ShowLoginButtons(const char* mainKey, const char* switchKey, const char* subheaderKey, bool aDoTween);
    RectTransform& PasswordSlot() const;
    NativeLoginMode ChosenMode() const;
    void SwitchMode(NativeLoginMode mode);

    void OnNativeLoginSuccess(const PlayerLoginResponse& response) { OnLoginSuccess(response); }
    void OnLoginSuccess(const PlayerLoginResponse& response);
    void OnNativeRegisterFail(const RestResponseError& error);
    void OnGenericServerError(const RestResponseError& error);
    void OnForgotPasswordSuccess();
    void OnForgotPasswordFailed(const RestResponseError& error);
    void OnVerificationSent(const PlayerEmailResponse& response);
    void OnVerificationFailed(const RestResponseError& error);

    void DeleteAccount(DeleteStatus scope);
    void OnDeleteFailed(const RestResponseError& error);
    void RemoveEmail();
    void OnEmailRemoved();
    void Logoff(bool aAttemptNotificationUnsub);
    void ReloadProfile(Callback<const PlayerLoginResponse&> onLoaded);
    void RestartGame();

    NativeLoginMode mCurrentNativeLoginMode = NativeLoginMode::NATIVE_LOGINCREATE;
    /// The mode to go back to from the reset mail.
    bool mCurrentLoginIsToCreate = true;
    bool mRegisteringNewNative = false;
    DeleteStatus mCurrentDeleteType = DeleteStatus::DELETE_DEFAULT;
    float mPasswordSizeDeltaX = 0;
    float mEmailPasswordSpacing = 0;
};
BOOST_DESCRIBE_STRUCT(AccountSceneController, (Component),
                      (mAccountLoginForm, mAccountLoggedinForm, mAccountVerifiedText, mAccountVerifyButton,
                       mTextEmailAddress, mTextPassword, mEmailPasswordLayoutGroup, mLoginPanelSubheader,
                       mLoginButtonText, mForgotPasswordButton, mForgotPasswordText, mCreateNewButtonText,
                       mPlayerIdText, mRemoveEmailButtonObject, mRemoveEmailButtonAddress, mDeleteButton,
                       OnButtonNativeLogin, OnButtonCreateNew, OnButtonForgotPassword, OnButtonVerify,
                       OnButtonDeleteAccount, OnButtonLogout, OnButtonRemoveEMail, OnButtonSupport))

} // namespace game
