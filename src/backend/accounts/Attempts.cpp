/*
 * Limits attempts over a sliding window, with one row in the attempts table for each counted
 * attempt: its kind, key and time. Attempt counts and decides in one step, while IsSpent and
 * SecondsUntilRoom serve callers that must refuse or report a wait. Everything runs in the
 * caller's transaction, so a refusal that throws must commit first if its count is to last.
 */
#include "backend/accounts/Attempts.h"

namespace backend {
namespace {

std::int32_t CountInWindow(Transaction& db, const Limit& limit, const std::string& key)
{
    const std::string kind(limit.kind);
    // Clears expired rows of the whole kind, not just this key. With 900 seconds, an attempt at
    // 1000 still counts at 1899 and is gone at 1900.
    db.Run("DELETE FROM attempts WHERE kind = ? AND at <= ?", kind, db.Now() - limit.seconds);
    return db.One<std::int32_t>("SELECT count(*) FROM attempts WHERE kind = ? AND key = ?", kind, key).value_or(0);
}

} // namespace

std::optional<std::int64_t> Attempt(Transaction& db, const Limit& limit, const std::string& key)
{
    const std::string kind(limit.kind);
    // With a most of 10, the tenth attempt finds 9 rows and is added; the eleventh is refused.
    if (CountInWindow(db, limit, key) < limit.most)
        return db.One<std::int64_t>("INSERT INTO attempts VALUES (?, ?, ?) RETURNING rowid", kind, key, db.Now());
    // The count stays at the most, so that a flood of refused attempts takes no room in the database.
    if (limit.countsRefused)
        db.Run("UPDATE attempts SET at = ?3 WHERE rowid = (SELECT rowid FROM attempts WHERE kind = ?1 AND key = ?2 "
               "ORDER BY at, rowid LIMIT 1)",
               kind, key, db.Now());
    return std::nullopt;
}

bool IsSpent(Transaction& db, const Limit& limit, const std::string& key)
{
    return CountInWindow(db, limit, key) >= limit.most;
}

std::int64_t SecondsUntilRoom(Transaction& db, const Limit& limit, const std::string& key)
{
    const auto oldest = db.One<std::int64_t>("SELECT at FROM attempts WHERE kind = ? AND key = ? ORDER BY at LIMIT 1",
                                             std::string(limit.kind), key);
    // Meant for a spent key, as it ignores how many rows there are. An oldest row at 1000 with a
    // window of 900 gives 600 at time 1300.
    return oldest ? std::max<std::int64_t>(1, *oldest + limit.seconds - db.Now()) : 0;
}

void ForgetAttempts(Transaction& db, const Limit& limit, const std::string& key)
{
    db.Run("DELETE FROM attempts WHERE kind = ? AND key = ?", std::string(limit.kind), key);
}

void ForgetGuessesAt(Transaction& db, std::int64_t lifeId)
{
    const std::string account = std::to_string(lifeId);
    ForgetAttempts(db, kGuessesPerAccount, account);
    // The separator is part of the compared prefix, so account 12 matches "12@" and "12#" but not
    // the keys of account 123.
    for (const Limit* pair : {&kGuessesPerAccountAndAddress, &kGuessesPerAccountAndDevice})
        db.Run("DELETE FROM attempts WHERE kind = ? AND substr(key, 1, ?) IN (?, ?)", std::string(pair->kind),
               std::int64_t(account.size() + 1), account + "@", account + "#");
}

void ForgetAttempt(Transaction& db, std::int64_t attempt)
{
    db.Run("DELETE FROM attempts WHERE rowid = ?", attempt);
}

} // namespace backend
