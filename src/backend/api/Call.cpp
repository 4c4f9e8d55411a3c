/*
 * Ties a request's transaction to the player its token names. mStored holds the player as last
 * read or written, and a difference from it is what causes a save.
 */
#include "backend/api/Call.h"

#include "backend/accounts/Tokens.h"

namespace backend {

Call::Call(Database& database, const Economy& aEconomy, const std::filesystem::path& aDataFolder,
           const HttpRequest& aRequest)
    : db(database), economy(aEconomy), dataFolder(aDataFolder), request(aRequest)
{
    LoadPlayer();
}

std::string Call::Address(const std::string& addressOrPath) const
{
    const bool complete = addressOrPath.empty() || addressOrPath.find("://") != std::string::npos;
    // The two are joined as they are, so the root has to end in a slash.
    return complete ? addressOrPath : request.root + addressOrPath;
}

void Call::ActFor(Player other)
{
    // Changes to the present player must be saved before it is replaced, or they would be lost.
    StorePlayer();
    player = std::move(other);
    mStored = player;
}

void Call::Commit()
{
    StorePlayer();
    db.Commit();
}

void Call::LoadPlayer()
{
    const std::optional<std::int64_t> owner = OwnerOfToken(db, Token());
    player = owner ? FindPlayer(db, *owner).value() : Player{};
    mStored = player;
}

void Call::ReloadPlayer()
{
    const bool wasSignedIn = IsSignedIn();
    LoadPlayer();
    // The token may have gone while the transaction was interrupted. A call that began signed out
    // carries on.
    if (wasSignedIn && !IsSignedIn())
        throw Refusal(protocol::RestResponse::HTTP_UNAUTH);
}

void Call::StorePlayer()
{
    if (player != mStored)
        SavePlayer(db, player);
    mStored = player;
}

} // namespace backend
