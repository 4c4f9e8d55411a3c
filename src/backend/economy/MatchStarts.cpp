#include "backend/economy/MatchStarts.h"

#include "backend/storage/Database.h"

namespace backend {

void RecordMatchStart(Database& database, const std::string& lobbyId)
{
    Transaction db(database);
    db.Run("INSERT INTO matchStarts (lobbyId) VALUES (?)", lobbyId);
    db.Commit();
}

std::optional<std::int64_t> LatestMatchStart(Transaction& db, const std::string& lobbyId)
{
    return db.One<std::int64_t>("SELECT id FROM matchStarts WHERE lobbyId = ? ORDER BY id DESC LIMIT 1", lobbyId);
}

} // namespace backend
