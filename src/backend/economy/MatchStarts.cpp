#include "backend/economy/MatchStarts.h"

#include "backend/accounts/Tokens.h"
#include "backend/storage/Database.h"
#include "engine/net/messages/OnlineMessages.h"

namespace backend {

void RecordMatchStart(Database& database, const std::string& lobbyId, const std::vector<std::string>& onlineIds)
{
    Transaction db(database);
    const std::int64_t startId =
        db.One<std::int64_t>("INSERT INTO matchStarts (lobbyId) VALUES (?) RETURNING id", lobbyId).value();
    for (const std::string& onlineId : onlineIds)
        db.Run("INSERT OR IGNORE INTO matchSeats (startId, lifeId, at) "
               "SELECT ?, lifeId, ? FROM onlinePlayers WHERE playerId = ?",
               startId, db.Now(), onlineId);
    db.Commit();
}

std::optional<MatchSeat> SeatInLobby(Transaction& db, const std::string& lobbyId, std::int64_t lifeId)
{
    return db.One<MatchSeat>("SELECT startId, at FROM matchSeats JOIN matchStarts ON id = startId "
                             "WHERE lobbyId = ? AND lifeId = ? ORDER BY startId DESC LIMIT 1",
                             lobbyId, lifeId);
}

HttpServer::Filter OnlineAccountFilter(Database& database)
{
    const std::string signIn = "/online/" + std::string(engine::SignInRequest::kPath);
    return [&database, signIn](const HttpRequest& request, const HttpServer::Handler& next) {
        HttpResponse response = next(request);
        if (request.path != signIn || response.status != 200)
            return response;
        const std::string token = request.Header("Authentication");
        const auto identity = engine::TryFromJson<engine::OnlineIdentity>(response.body);
        Transaction db(database);
        if (const std::optional<std::int64_t> owner = OwnerOfToken(db, token); owner && identity && !token.empty()) {
            db.Run("REPLACE INTO onlinePlayers (playerId, lifeId) VALUES (?, ?)", identity->playerId, *owner);
            db.Commit();
        }
        return response;
    };
}

} // namespace backend
