/*
 * Searches a login's sign-in providers and adjusts its status when one is removed.
 */
#include "game/server/account/PlayerAuth.h"

namespace game {

std::string PlayerAuth::PublicPlayerId() const
{
    constexpr std::size_t kPublicCharacters = 10;
    return playerId.substr(0, kPublicCharacters);
}

const AuthProvider* PlayerAuth::findProvider(AuthServer authServer) const
{
    if (!providers)
        return nullptr;
    const auto found = std::ranges::find(*providers, authServer, &AuthProvider::authServer);
    return found != providers->end() ? &*found : nullptr;
}

void PlayerAuth::removeAuthProvider(AuthServer authServer)
{
    if (providers)
        std::erase_if(*providers, [authServer](const AuthProvider& held) { return held.authServer == authServer; });
    // Checked even if nothing was erased: a login without a provider list becomes AUTH_GUEST too,
    // whether it was AUTH_NONE or AUTH_LOGGEDIN.
    if (!providers || providers->empty())
        authStatus = AuthStatus::AUTH_GUEST;
}

} // namespace game
