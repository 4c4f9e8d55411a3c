#pragma once

#include "game/server/account/PlayerAuth.h"
#include "game/server/rest/RestLibrary.h"

namespace game {

/// Keeps the saved login and runs every flow that changes it. It outlives session resets. A flow whose input fails
/// its checks calls `callbackFail` at once, without asking the server.
class AuthManager final : public Tracked {
public:
    using onLoginResponse = OnAnswer<PlayerLoginResponse>;
    using onPasswordChange = OnAnswer<PlayerChangePasswordResponse>;
    using Failure = OnRequestErrorValidation;

    explicit AuthManager(World& world);

    /// Loads the saved login on first use.
    static AuthManager& getAuthInstance();
    /// Always there, if perhaps empty.
    static const PlayerAuth& currentPlayerAuth() { return getAuthInstance().getCurrentPlayer(); }

    const PlayerAuth& getCurrentPlayer() const { return _currentPlayerAuth; }
    /// Raises the session's `PlayerAuthChanged` or, without a token, `PlayerAuthRemoved`.
    void saveCurrentPlayer();

    /// The launch call.
    void initialPlayerGet(onLoginResponse callback, Failure callbackFail);
    /// Ignored while a registration waits for its answer, as is `nativeRegisterUser`.
    void registerAsGuest(onLoginResponse callback, Failure callbackFail, const std::string& nickname);
    void nativeLoginUser(onLoginResponse callback, Failure callbackFail, const std::string& email,
                         const std::string& password);
    void nativeRegisterUser(onLoginResponse callback, Failure callbackFail, const std::string& nickname,
                            const std::string& email, const std::string& password);
    void nativeForgotPassword(OnRequestFinishedNoParms callback, Failure callbackFail, const std::string& email);
    void nativeChangePassword(onPasswordChange callback, Failure callbackFail, const std::string& currentPassword,
                              const std::string& newPassword);
    /// Goes back to the guest whom the e-mail sign-in replaced, or to nobody. It does not wait for the server.
    void authManagerLogout(bool attemptNotificationUnsub);
    /// Call it once the server has removed the e-mail from the account.
    void EmailDeleted();

    /// Logs, once, why the saved login was dropped. It is read before the logger exists, so the session calls this
    /// again once it has started the logger.
    void LogSavedLoginFault();

    /// Forgets every saved login of the device.
    void debugWipeUser();
    /// Replaces the saved login; with none, as `debugWipeUser`.
    void debugTestPlayer(const Nullable<PlayerAuth>& authIn);

private:
    /// One sign-in on its way. Its request's callbacks keep it alive.
    struct AuthRequest {
        onLoginResponse loginSuccess;
        Failure loginFailure;
        PlayerLoginRequest currentRequest;
    };
    using SignInCall = void (RestLibrary::*)(onLoginResponse, Failure, const PlayerLoginRequest&) const;

    std::weak_ptr<const AuthRequest> signIn(SignInCall call, AuthRequest request);
    void endRequest(const AuthRequest& request);
    void serverAuthSuccess(const AuthRequest& request, const PlayerLoginResponse& authResponse);
    void serverAuthFailure(const Failure& loginFailure, const RestResponseError& error);
    void nativeChangePasswordSuccess(const onPasswordChange& callback, const PlayerChangePasswordResponse& resp);
    void setGuestAside(const PlayerLoginResponse& authResponse);
    void takeLogin(const PlayerLoginResponse& authResponse);
    bool restoreSavedGuest();
    void LogoutSuccess();
    void LogoutFailure(const RestResponseError& error);

    PlayerAuth _currentPlayerAuth;
    /// Why the saved login was dropped, until it is logged.
    std::string _savedLoginFault;
    RestLibrary _restLibrary;
    /// The registration that is waiting. It expires with its request, however that ends.
    std::weak_ptr<const AuthRequest> _loggingInWithRest;
};

} // namespace game
