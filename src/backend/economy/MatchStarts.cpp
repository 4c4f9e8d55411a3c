/*
 * Links the starts of a lobby's matches to the accounts that played in them. The filter ties an
 * online id to an account at sign-in, RecordMatchStart turns a lobby's online ids into seats
 * through those ties, and SeatInLobby finds a player's seat again by lobby and time. A tie must
 * therefore exist before the match starts.
 */
#include "backend/economy/MatchStarts.h"

#include "backend/accounts/Tokens.h"
#include "backend/storage/Database.h"
#include "engine/net/messages/OnlineMessages.h"

namespace backend {
namespace {

/// The devices on which one account may play at once.
constexpr int kOnlineIdsPerAccount = 8;

} // namespace

void RecordMatchStart(Database& database, const std::string& lobbyId, const std::vector<std::string>& onlineIds)
{
    Transaction db(database);
    const std::int64_t startId =
        db.One<std::int64_t>("INSERT INTO matchStarts (lobbyId) VALUES (?) RETURNING id", lobbyId).value();
    // The SELECT yields no row for an online id without a tie, so that member gets no seat while
    // the others still do.
    for (const std::string& onlineId : onlineIds)
        db.Run("INSERT OR IGNORE INTO matchSeats (startId, lifeId, at) "
               "SELECT ?, lifeId, ? FROM onlinePlayers WHERE playerId = ?",
               startId, db.Now(), onlineId);
    db.Commit();
}

std::optional<MatchSeat> SeatInLobby(Transaction& db, const std::string& lobbyId, std::int64_t lifeId, std::int64_t by)
{
    // One lobby can start many times. With start 7 at second 100 and start 9 at second 400, a
    // limit of 300 gives start 7.
    return db.One<MatchSeat>("SELECT startId, at FROM matchSeats JOIN matchStarts ON id = startId "
                             "WHERE lobbyId = ? AND lifeId = ? AND at <= ? ORDER BY startId DESC LIMIT 1",
                             lobbyId, lifeId, by);
}

std::optional<std::int64_t> AccountOfOnlineId(Database& database, const std::string& onlineId)
{
    Transaction db(database);
    return db.One<std::int64_t>("SELECT lifeId FROM onlinePlayers WHERE playerId = ?", onlineId);
}

HttpServer::Filter OnlineAccountFilter(Database& database)
{
    const std::string signIn = "/online/" + std::string(engine::SignInRequest::kPath);
    return [&database, signIn](const HttpRequest& request, const HttpServer::Handler& next) {
        // The handler runs first, because the player id to tie is known only from the answer's
        // body.
        HttpResponse response = next(request);
        const std::string token = request.Header("Authentication");
        if (request.path != signIn || response.status != 200 || token.empty())
            return response;
        const auto identity = engine::TryFromJson<engine::OnlineIdentity>(response.body);
        if (!identity)
            return response;
        Transaction db(database);
        if (const std::optional<std::int64_t> owner = OwnerOfToken(db, token)) {
            // REPLACE inserts the row anew with a higher rowid, so the order by rowid below is the
            // order of sign-ins.
            db.Run("REPLACE INTO onlinePlayers (playerId, lifeId) VALUES (?, ?)", identity->playerId, *owner);
            // A device's id is tied anew at each of its sign-ins, so only the latest few need keeping.
            db.Run("DELETE FROM onlinePlayers WHERE lifeId = ?1 AND rowid NOT IN "
                   "(SELECT rowid FROM onlinePlayers WHERE lifeId = ?1 ORDER BY rowid DESC LIMIT ?2)",
                   *owner, kOnlineIdsPerAccount);
            db.Commit();
        }
        return response;
    };
}

} // namespace backend
