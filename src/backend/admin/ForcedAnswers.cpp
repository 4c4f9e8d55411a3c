/*
 * Replaces the answers of matching requests with a status kept in the forcedAnswers table. The
 * filter takes its row in a short transaction that has ended before the request itself is handled.
 */
#include "backend/admin/ForcedAnswers.h"

namespace backend {
namespace {

bool Applies(std::string_view pattern, std::string_view path)
{
    // A lone "*" leaves an empty piece to look for, which every path holds.
    return pattern.ends_with('*') ? path.find(pattern.substr(0, pattern.size() - 1)) != std::string_view::npos
                                  : path.ends_with(pattern);
}

std::optional<ForcedAnswer> TakeForcedAnswer(Database& database, const std::string& path)
{
    Transaction db(database);
    for (ForcedAnswer& forced : db.All<ForcedAnswer>("SELECT * FROM forcedAnswers")) {
        if (!Applies(forced.path, path))
            continue;
        // A row with times 3 goes to 2, then 1, and its third match deletes it. One with 0 takes
        // neither branch and so stays.
        if (forced.times == 1)
            LiftForcedAnswer(db, forced.path);
        else if (forced.times > 1)
            db.Run("UPDATE forcedAnswers SET times = times - 1 WHERE path = ?", forced.path);
        db.Commit();
        return forced;
    }
    return std::nullopt;
}

} // namespace

void ForceAnswer(Transaction& db, const ForcedAnswer& answer)
{
    db.RunWithFields("REPLACE INTO forcedAnswers VALUES (?, ?, ?, ?)", answer);
}

void LiftForcedAnswer(Transaction& db, const std::string& path)
{
    db.Run("DELETE FROM forcedAnswers WHERE ? IN (path, '')", path);
}

HttpServer::Filter ForcedAnswerFilter(Database& database)
{
    return [&database](const HttpRequest& request, const HttpServer::Handler& next) {
        const std::optional<ForcedAnswer> forced = TakeForcedAnswer(database, request.path);
        if (!forced)
            return next(request);
        // The handler's changes stand; its answer is dropped.
        if (forced->afterHandling)
            next(request);
        return HttpResponse{forced->status};
    };
}

} // namespace backend
