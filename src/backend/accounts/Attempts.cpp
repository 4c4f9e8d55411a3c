#include "backend/accounts/Attempts.h"

namespace backend {

bool Attempt(Transaction& db, const Limit& limit, const std::string& key)
{
    const std::string kind(limit.kind);
    const std::int64_t windowStart = db.Now() - limit.seconds;
    db.Run("DELETE FROM attempts WHERE kind = ? AND at <= ?", kind, windowStart);
    if (db.One<std::int32_t>("SELECT count(*) FROM attempts WHERE kind = ? AND key = ?", kind, key) >= limit.most)
        return false;
    db.Run("INSERT INTO attempts VALUES (?, ?, ?)", kind, key, db.Now());
    return true;
}

void ForgetAttempts(Transaction& db, const Limit& limit, const std::string& key)
{
    db.Run("DELETE FROM attempts WHERE kind = ? AND key = ?", std::string(limit.kind), key);
}

} // namespace backend
