/*
 * Keeps login tokens in a table that holds their hashes, so the token itself exists only in what
 * IssueToken returns. Every lookup hashes the given token first.
 */
#include "backend/accounts/Tokens.h"

#include "backend/accounts/Secrets.h"
#include "backend/storage/Database.h"

namespace backend {

constexpr std::size_t kTokenBytes = 32;

std::string IssueToken(Transaction& db, std::int64_t lifeId, std::int64_t previousLifeId)
{
    std::string token = RandomHex(kTokenBytes);
    db.Run("INSERT INTO tokens VALUES (?, ?, ?)", HashToken(token), lifeId, previousLifeId);
    return token;
}

std::string RenewToken(Transaction& db, const std::string& token)
{
    const std::int64_t lifeId = OwnerOfToken(db, token).value();
    // This must be read before the revocation, which deletes the row that holds it. A token
    // without an owner has already thrown at value() above.
    const auto previous = db.One<std::int64_t>("SELECT previousLifeId FROM tokens WHERE hash = ?", HashToken(token));
    RevokeAllTokens(db, lifeId);
    return IssueToken(db, lifeId, previous.value());
}

std::optional<std::int64_t> OwnerOfToken(Transaction& db, const std::string& token)
{
    return db.One<std::int64_t>("SELECT lifeId FROM tokens WHERE hash = ?", HashToken(token));
}

std::vector<std::int64_t> RevokeToken(Transaction& db, const std::string& token)
{
    return db.All<std::int64_t>("DELETE FROM tokens WHERE hash = ? RETURNING lifeId", HashToken(token));
}

// For guest 7, a token of player 12 with previous id 7 is deleted, while the guest's own tokens
// stay even if they name 7 as previous.
std::vector<std::int64_t> RevokeTokensThatReplaced(Transaction& db, std::int64_t guestLifeId)
{
    return db.All<std::int64_t>("DELETE FROM tokens WHERE previousLifeId = ?1 AND lifeId != ?1 RETURNING lifeId",
                                guestLifeId);
}

void RevokeAllTokens(Transaction& db, std::int64_t lifeId)
{
    db.Run("DELETE FROM tokens WHERE lifeId = ?", lifeId);
}

} // namespace backend
