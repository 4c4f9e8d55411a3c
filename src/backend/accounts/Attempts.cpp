#include "backend/accounts/Attempts.h"

namespace backend {

std::optional<std::int64_t> Attempt(Transaction& db, const Limit& limit, const std::string& key)
{
    const std::string kind(limit.kind);
    const std::int64_t windowStart = db.Now() - limit.seconds;
    db.Run("DELETE FROM attempts WHERE kind = ? AND at <= ?", kind, windowStart);
    if (db.One<std::int32_t>("SELECT count(*) FROM attempts WHERE kind = ? AND key = ?", kind, key) >= limit.most)
        return std::nullopt;
    return db.One<std::int64_t>("INSERT INTO attempts VALUES (?, ?, ?) RETURNING rowid", kind, key, db.Now());
}

void ForgetAttempts(Transaction& db, const Limit& limit, const std::string& key)
{
    db.Run("DELETE FROM attempts WHERE kind = ? AND key = ?", std::string(limit.kind), key);
}

} // namespace backend

namespace backend {

void ForgetAttempt(Transaction& db, std::int64_t attempt)
{
    db.Run("DELETE FROM attempts WHERE rowid = ?", attempt);
}

} // namespace backend
