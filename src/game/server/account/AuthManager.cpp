/*
 * Runs guest and e-mail sign-in, password changes and sign-out around one current login, which is
 * mirrored as JSON in the device preferences. A sign-in goes out through `signIn` and comes back
 * to `serverAuthFailure` or to `serverAuthSuccess`, which sets a guest aside, takes over the new
 * login, clears the cache, updates the session and saves. The flows that change the login in
 * memory end in `saveCurrentPlayer`, so that the preferences and the session's listeners follow
 * it. A guest replaced by another account waits under a preference of its own until sign-out
 * brings it back.
 */
#include "game/server/account/AuthManager.h"

#include "engine/core/TextFormat.h"
#include "engine/core/Utf8.h"
#include "engine/device/DeviceDescription.h"
#include "game/app/BF_Logger.h"
#include "game/app/GameManager.h"
#include "game/app/PrefManager.h"
#include "game/app/StringUtils.h"
#include "game/server/account/DeviceRecords.h"
#include "game/server/cache/ServerDataCacheManager.h"
#include "game/server/errors/FieldValidation.h"
#include "game/store/attribution/AttributionObject.h"

namespace game {
namespace {

using Errors = std::vector<ValidationError>;

/// Counts UTF-16 units, as the server does.
bool HasLength(std::string_view text, std::size_t shortest, std::size_t longest)
{
    // Both bounds are inclusive. A character outside the basic plane takes two units, so two such
    // emoji count as four and pass a minimum of 3.
    const std::size_t units = Utf8::Utf16Length(text);
    return shortest <= units && units <= longest;
}

Errors errorsPreventingGuestSocialRegistration(const std::string& nickname)
{
    if (HasLength(nickname, 3, 15))
        return {};
    return {{"Nickname must be between 3 and 15 characters", "nickname", nickname}};
}

Errors errorsPreventingPasswordReset(const std::string& email)
{
    // The two checks are independent, so an address that is empty and also fails `validEmail`
    // yields both errors.
    Errors errors;
    if (email.empty())
        errors.push_back({StringUtils::UIString("ErrorEmailPleaseEnter"), "email", email});
    if (!FieldValidation::validEmail(email))
        errors.push_back({StringUtils::UIString("ErrorEmailInvalid"), "email", email});
    return errors;
}

Errors errorsPreventingNativeLogin(const std::string& email, const std::string& password)
{
    // Starts from the e-mail checks, so that a bad address and a bad password are reported
    // together.
    Errors errors = errorsPreventingPasswordReset(email);
    if (!HasLength(password, 4, 20))
        errors.push_back({StringUtils::UIString("ErrorEmailCharacters"), "password", password});
    return errors;
}

void ClearGuestSave()
{
    PrefManager::SetDeviceString(PrefManager::pref_playerAuthGuestSave, {});
    PrefManager::SetDeviceString(PrefManager::pref_playerAuthGuestNickname, {});
}

/// Throws `DataError` for a login that cannot be read, or never be used: the player id keys the cipher of every
/// request, and one written as a number would have every launch refused.
PlayerAuth ReadSavedLogin(const std::string& saved)
{
    const Value document = Value::ParseJson(saved);
    // Only a player id that is present but not text is refused here; a document without one is
    // left to `FromValue`.
    if (const Value* playerId = document.IsMap() ? document.Find("playerId") : nullptr; playerId && !playerId->IsText())
        throw DataError("its player id is no text");
    return FromValue<PlayerAuth>(document);
}

} // namespace

AuthManager::AuthManager(World&)
{
    const std::string saved = PrefManager::GetDeviceString(PrefManager::pref_playerAuth);
    try {
        _currentPlayerAuth = ReadSavedLogin(saved);
        return;
    } catch (const DataError& error) {
        // The reason names the fault and never quotes the text, which holds the token.
        if (!saved.empty())
            _savedLoginFault = fmt::format("AuthManager| The saved login \"{}\" cannot be used ({}); it is replaced "
                                           "by none",
                                           PrefManager::pref_playerAuth, error.what());
    }
    // Reached only when reading threw, which leaves `_currentPlayerAuth` at its defaults, so an
    // empty login overwrites the unusable text. The direct write raises no session event, unlike
    // `saveCurrentPlayer`.
    PrefManager::SetDeviceString(PrefManager::pref_playerAuth, ToJson(_currentPlayerAuth));
    LogSavedLoginFault();
}

void AuthManager::LogSavedLoginFault()
{
    // A call made before there is a logger keeps the text for a later one; `std::exchange` empties
    // it as it is logged.
    if (!_savedLoginFault.empty() && BF_Logger::Instance())
        BF_Logger::LogWarning(std::exchange(_savedLoginFault, {}));
}

AuthManager& AuthManager::getAuthInstance()
{
    return World::Current().Get<AuthManager>();
}

void AuthManager::saveCurrentPlayer()
{
    // Written before the event is raised, so a listener that reads the preference finds the new
    // login. Without a session the login is still saved, but nobody is told.
    PrefManager::SetDeviceString(PrefManager::pref_playerAuth, ToJson(_currentPlayerAuth));
    if (const Ref<GameManager> session = GameManager::Instance())
        (_currentPlayerAuth.authToken.empty() ? session->PlayerAuthRemoved : session->PlayerAuthChanged).Raise();
}

void AuthManager::initialPlayerGet(onLoginResponse callback, Failure callbackFail)
{
    // The callbacks go straight through: this class does not change the saved login on the answer.
    _restLibrary.AppLaunch(std::move(callback), std::move(callbackFail));
}

void AuthManager::registerAsGuest(onLoginResponse callback, Failure callbackFail, const std::string& nickname)
{
    // The ignored call gets no answer at all: neither of its callbacks runs.
    if (!_loggingInWithRest.expired())
        return;
    if (_currentPlayerAuth.authStatus != AuthStatus::AUTH_NONE)
        return callbackFail(RestResponseError("Guest play unavailable"));

    const PlayerLoginRequest request = MakePlayerLoginRequest(nickname, {}, {});
    // Checks the nickname of the finished request, where an empty one has already become "Default
    // Player". That has 14 characters, within the limit of 15, so a blank nickname passes.
    if (const Errors errors = errorsPreventingGuestSocialRegistration(request.nickname); !errors.empty())
        return callbackFail(RestResponseError(errors));
    _loggingInWithRest = signIn(&RestLibrary::PlayAsDefault, {callback, callbackFail, request});
}

void AuthManager::nativeLoginUser(onLoginResponse callback, Failure callbackFail, const std::string& email,
                                  const std::string& password)
{
    if (const Errors errors = errorsPreventingNativeLogin(email, password); !errors.empty())
        return callbackFail(RestResponseError(errors));
    // The returned handle is dropped, so a login neither waits for a pending registration nor
    // holds one up.
    signIn(&RestLibrary::UserLogin, {callback, callbackFail, MakePlayerLoginRequest({}, email, password)});
}

void AuthManager::nativeRegisterUser(onLoginResponse callback, Failure callbackFail, const std::string& nickname,
                                     const std::string& email, const std::string& password)
{
    if (!_loggingInWithRest.expired())
        return;
    BF_Logger::LogAppTrace("AuthManager:nativeRegisterUser|Registering user: {},{}", nickname, email);
    if (const Errors errors = errorsPreventingNativeLogin(email, password); !errors.empty())
        return callbackFail(RestResponseError(errors));
    const PlayerLoginRequest request = MakePlayerLoginRequest(nickname, email, password);
    _loggingInWithRest = signIn(&RestLibrary::NativeUserRegister, {callback, callbackFail, request});
}

std::weak_ptr<const AuthManager::AuthRequest> AuthManager::signIn(SignInCall call, AuthRequest request)
{
    const auto sent = std::make_shared<const AuthRequest>(std::move(request));
    const auto succeed = [this, sent](const PlayerLoginResponse& answer) { serverAuthSuccess(*sent, answer); };
    const auto fail = [this, sent](const RestResponseError& error) {
        endRequest(*sent);
        serverAuthFailure(sent->loginFailure, error);
    };
    (_restLibrary.*call)({this, succeed}, {this, fail}, sent->currentRequest);
    // Becomes a weak handle on return. If the callbacks are already gone by then, nothing owns the
    // request and the handle has expired from the start.
    return sent;
}

/// Lets the caller's callback start another registration, although it runs while the request is still alive.
void AuthManager::endRequest(const AuthRequest& request)
{
    // A login, whose handle is not kept, can end while a registration is still waiting. Without
    // the comparison it would lift that registration's block too early.
    if (_loggingInWithRest.lock().get() == &request)
        _loggingInWithRest.reset();
}

void AuthManager::serverAuthSuccess(const AuthRequest& request, const PlayerLoginResponse& authResponse)
{
    BF_Logger::LogAppTrace("AuthManger:serverAuthSuccess| Entered login success callback");
    endRequest(request);
    // Must come before `takeLogin`, which overwrites the guest's token and status that are
    // compared and saved here.
    setGuestAside(authResponse);
    takeLogin(authResponse);
    // What is cached belongs to whoever was signed in before.
    ServerDataCacheManager::ClearCache();
    if (const Ref<GameManager> session = GameManager::Instance()) {
        if (authResponse.nativeAccount)
            session->HandleClientConfig(authResponse);
        session->HandlePlayerResponse(authResponse.playerResponse);
    }
    // Saved after the session has handled the response, so listeners to the event raised here run
    // with the new player's data already passed on.
    saveCurrentPlayer();
    if (const auto attribution = AttributionObject::Instance())
        attribution->SendRegistrationEvent(AuthServer::AUTH_ZR);

    // The caller hears of the success once the login is saved and the old cache is gone. The
    // name-change flag for a new user is set only after this callback returns.
    request.loginSuccess(authResponse);
    if (authResponse.isNewUser)
        PrefManager::SetBool(PrefManager::pref_newAccountNameChange, true);
}

/// A guest who signs in to another account comes back at sign-out; one whose own account was upgraded does not.
void AuthManager::setGuestAside(const PlayerLoginResponse& authResponse)
{
    if (_currentPlayerAuth.authStatus != AuthStatus::AUTH_GUEST)
        return;
    // The token tells a switch from an upgrade. A guest who gets a different token has moved to
    // another account and is saved. One who gets the same token back with an e-mail account was
    // upgraded in place, so any older guest save is dropped, or sign-out would revive it. The same
    // token without an e-mail account changes nothing.
    if (_currentPlayerAuth.authToken != authResponse.authToken) {
        PrefManager::SetDeviceString(PrefManager::pref_playerAuthGuestSave, ToJson(_currentPlayerAuth));
        BF_Logger::LogAppTrace("AuthManger:serverAuthSuccess|Saving exiting guest info: {}",
                               _currentPlayerAuth.PublicPlayerId());
    } else if (authResponse.nativeAccount) {
        ClearGuestSave();
    }
}

void AuthManager::takeLogin(const PlayerLoginResponse& authResponse)
{
    PlayerAuth& login = _currentPlayerAuth;
    const bool native = authResponse.nativeAccount;
    login.authToken = authResponse.authToken;
    login.playerId = authResponse.playerId;
    login.lifeId = authResponse.lifeId;
    login.nativeAccountLinked = native;
    // Has to run before the new status is set: it tests the old one, and `removeAuthProvider`
    // itself sets AUTH_GUEST when the list runs empty. An upgraded guest whose only provider is
    // AUTH_GUEST goes through an empty list and ends with AUTH_ZR alone and AUTH_LOGGEDIN.
    if (native && login.authStatus == AuthStatus::AUTH_GUEST)
        login.removeAuthProvider(AuthServer::AUTH_GUEST);
    login.authStatus = native ? AuthStatus::AUTH_LOGGEDIN : AuthStatus::AUTH_GUEST;

    const AuthServer provider = native ? AuthServer::AUTH_ZR : AuthServer::AUTH_GUEST;
    if (!login.providers)
        login.providers.emplace();
    // A provider kind is added at most once, so a repeated guest answer does not lengthen the
    // list.
    if (!login.hasProvider(provider))
        login.providers->push_back({provider, authResponse.email});
}

void AuthManager::serverAuthFailure(const Failure& loginFailure, const RestResponseError& error)
{
    // Serves the sign-ins and the password change alike, and leaves the current login as it was.
    Log::Info("{}", error.PrintError());
    loginFailure(error);
}

void AuthManager::nativeForgotPassword(OnRequestFinishedNoParms callback, Failure callbackFail,
                                       const std::string& email)
{
    BF_Logger::LogAppTrace("AuthManager:nativeForgotPassword|Forgot password: {}", email);
    if (const Errors errors = errorsPreventingPasswordReset(email); !errors.empty())
        return callbackFail(RestResponseError(errors));
    // No wrapper is needed around the callbacks, since asking for a reset changes nothing in the
    // saved login.
    _restLibrary.ForgotPassword(std::move(callback), std::move(callbackFail), {email, AuthServer::AUTH_ZR});
}

void AuthManager::nativeChangePassword(onPasswordChange callback, Failure callbackFail,
                                       const std::string& currentPassword, const std::string& newPassword)
{
    BF_Logger::LogAppTrace("AuthManager:nativeChangePassword|Changing password:");
    const auto succeed = [this, callback](const auto& answer) { nativeChangePasswordSuccess(callback, answer); };
    const auto fail = [this, callbackFail](const RestResponseError& error) { serverAuthFailure(callbackFail, error); };
    _restLibrary.ChangePassword({this, succeed}, {this, fail}, {currentPassword, newPassword});
}

void AuthManager::nativeChangePasswordSuccess(const onPasswordChange& callback,
                                              const PlayerChangePasswordResponse& resp)
{
    // The answer brings a new token in place of the one in use. It is saved before the callback
    // runs, so the caller already finds it in the preferences.
    _currentPlayerAuth.authToken = resp.authToken;
    saveCurrentPlayer();
    callback(resp);
}

void AuthManager::authManagerLogout(bool attemptNotificationUnsub)
{
    BF_Logger::LogAppTrace("AuthManager:authManagerLogout|Logout");
    // Only an e-mail account gives way to a saved guest; a guest who signs out leaves nobody
    // signed in. The restore comes first because the logout request includes the guest's token
    // when one was found.
    const bool foundGuest = _currentPlayerAuth.authStatus == AuthStatus::AUTH_LOGGEDIN && restoreSavedGuest();
    if (attemptNotificationUnsub) {
        BF_Logger::LogAppTrace("AuthManager:authManagerLogout|About to send logout server call.  foundGuest={}",
                               ToText(foundGuest));
        // An exception while sending is logged and goes no further, so the local sign-out below
        // still completes.
        try {
            _restLibrary.Logout({this, &AuthManager::LogoutSuccess}, {this, &AuthManager::LogoutFailure},
                                {UniqueDeviceId(), foundGuest ? _currentPlayerAuth.authToken : ""});
        } catch (const std::exception& error) {
            BF_Logger::LogError("AuthManager:authManagerLogout - {}", error.what());
        }
    }
    // Wiped only after the logout call has been made, so the old login is still in memory while
    // that request is put together.
    if (!foundGuest) {
        _currentPlayerAuth = {};
        BF_Logger::LogAppTrace("AuthManager:authManagerLogout|Wiping out local player information");
    }
    // Cleared before the save raises its event, so that listeners do not find the previous
    // player's entries.
    ServerDataCacheManager::ClearCache();
    saveCurrentPlayer();
}

bool AuthManager::restoreSavedGuest()
{
    const std::string saved = PrefManager::GetDeviceString(PrefManager::pref_playerAuthGuestSave);
    const Nullable<PlayerAuth> guest = TryFromJson<PlayerAuth>(saved);
    if (!guest && !saved.empty())
        BF_Logger::LogWarning("AuthManager:authManagerLogout|Error looking for previous saved user: it is unreadable");
    // A save without a token stands for nobody, so it counts as no guest. After a restore the save
    // stays on the device, until a later switch of account overwrites it or it is cleared.
    if (!guest || guest->authToken.empty())
        return false;

    _currentPlayerAuth = *guest;
    BF_Logger::LogAppTrace("AuthManager:authManagerLogout|Found previous saved guest: {}", guest->PublicPlayerId());
    return true;
}

void AuthManager::LogoutSuccess()
{
    BF_Logger::LogAppTrace("AuthManager:LogoutSuccess");
}

void AuthManager::LogoutFailure(const RestResponseError& error)
{
    // Only logged, because the local login has been replaced or wiped without regard to this
    // answer.
    BF_Logger::LogError("AuthManager:LogoutFailure - {}", error.PrintError());
}

void AuthManager::EmailDeleted()
{
    // The token and player id are kept, so with a token present the save raises
    // `PlayerAuthChanged`, not `PlayerAuthRemoved`.
    _currentPlayerAuth.removeAuthProvider(AuthServer::AUTH_ZR);
    saveCurrentPlayer();
}

void AuthManager::debugWipeUser()
{
    // The guest save has to go too, or a later sign-out from an e-mail account would bring that
    // guest back.
    ClearGuestSave();
    _currentPlayerAuth = {};
    saveCurrentPlayer();
}

void AuthManager::debugTestPlayer(const Nullable<PlayerAuth>& authIn)
{
    if (!authIn)
        return debugWipeUser();
    // Replaces the current login alone; a guest who was set aside stays saved.
    _currentPlayerAuth = *authIn;
    saveCurrentPlayer();
}

} // namespace game
