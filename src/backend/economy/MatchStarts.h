#pragma once

#include "backend/http/HttpServer.h"
#include "engine/core/Reflect.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace backend {

class Database;
class Transaction;

/// The lobby service calls this each time a lobby's match begins, with the online ids of its members. A match report
/// names only its lobby, and is paid only to a player who held one of these seats, once for each start.
void RecordMatchStart(Database& database, const std::string& lobbyId, const std::vector<std::string>& onlineIds);

struct MatchSeat {
    std::int64_t startId = 0;
    /// When the match started.
    std::int64_t at = 0;
};
BOOST_DESCRIBE_STRUCT(MatchSeat, (), (startId, at))

/// The latest start of the lobby at which the player held a seat, of those that came no later than `by`.
std::optional<MatchSeat> SeatInLobby(Transaction& db, const std::string& lobbyId, std::int64_t lifeId,
                                     std::int64_t by = std::numeric_limits<std::int64_t>::max());

/// Ties an online id to the account whose game server token came with its sign-in to the online services: only a
/// caller who holds both the online secret and the token can make the tie.
HttpServer::Filter OnlineAccountFilter(Database& database);

/// The account tied to an online id, if any.
std::optional<std::int64_t> AccountOfOnlineId(Database& database, const std::string& onlineId);

} // namespace backend
