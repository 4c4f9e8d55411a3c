#pragma once

#include "game/Prelude.h"
#include "protocol/records/Account.h"

namespace game {

/// AUTH_LOGGEDIN is an e-mail account.
enum class AuthStatus { AUTH_NONE, AUTH_GUEST, AUTH_LOGGEDIN };
BOOST_DESCRIBE_ENUM(AuthStatus, AUTH_NONE, AUTH_GUEST, AUTH_LOGGEDIN)

struct AuthProvider {
    AuthServer authServer = AuthServer::AUTH_NONE;
    std::string email;
};
BOOST_DESCRIBE_STRUCT(AuthProvider, (), (authServer, email))

/// The saved login.
struct PlayerAuth {
    /// Also the key of the player's traffic and preferences: show and log only `PublicPlayerId`.
    std::string playerId;
    /// The player's number among other players.
    std::int64_t lifeId = 0;
    /// Empty when nobody is signed in.
    std::string authToken;
    AuthStatus authStatus = AuthStatus::AUTH_NONE;
    Nullable<std::vector<AuthProvider>> providers;
    bool nativeAccountLinked = false;

    /// The first ten characters of the id.
    std::string PublicPlayerId() const;
    /// The first provider of that kind, or null.
    const AuthProvider* findProvider(AuthServer authServer) const;
    bool hasProvider(AuthServer authServer) const { return findProvider(authServer) != nullptr; }
    bool hasNativeAuth() const { return authStatus == AuthStatus::AUTH_LOGGEDIN && hasProvider(AuthServer::AUTH_ZR); }
    /// A login with no provider left is a guest.
    void removeAuthProvider(AuthServer authServer);
};
BOOST_DESCRIBE_STRUCT(PlayerAuth, (), (playerId, lifeId, authToken, authStatus, providers, nativeAccountLinked))

} // namespace game
