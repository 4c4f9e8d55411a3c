#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace backend {

class Database;
class Transaction;

/// The lobby service calls this each time a lobby's match begins. A match report names only its lobby, and a player
/// is paid once for each start.
void RecordMatchStart(Database& database, const std::string& lobbyId);

std::optional<std::int64_t> LatestMatchStart(Transaction& db, const std::string& lobbyId);

} // namespace backend
