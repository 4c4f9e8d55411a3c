#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace backend {

class Transaction;

/// Makes a login token. `previousLifeId` is whom the device was signed in as before, or 0.
std::string IssueToken(Transaction& db, std::int64_t lifeId, std::int64_t previousLifeId);

/// Ends every login of the token's owner, and gives this one device a new token.
std::string RenewToken(Transaction& db, const std::string& token);

std::optional<std::int64_t> OwnerOfToken(Transaction& db, const std::string& token);

/// Each returns the life ids that were signed out.
std::vector<std::int64_t> RevokeToken(Transaction& db, const std::string& token);
std::vector<std::int64_t> RevokeTokensThatReplaced(Transaction& db, std::int64_t guestLifeId);

void RevokeAllTokens(Transaction& db, std::int64_t lifeId);

} // namespace backend
