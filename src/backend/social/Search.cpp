/*
 * Answers the game's player searches straight from the players table. Search parses the query
 * text, limits the number of hits and wraps the rows in the service's answer format; Find picks
 * the SQL by the kind of query. Text that does not parse gets a 400, while a query for another
 * environment simply finds nobody.
 */
#include "backend/social/Search.h"

#include "backend/accounts/Player.h"
#include "backend/social/SearchQuery.h"
#include "engine/core/Strings.h"
#include "protocol/records/Player.h"
#include "protocol/records/Search.h"

namespace backend {
namespace {

using namespace protocol;

constexpr std::int64_t kProductionEnvironment = 6;
constexpr std::int64_t kDefaultHits = 10;
constexpr std::int64_t kMostHits = 200;

const std::string kListed =
    fmt::format("SELECT substr(playerId, 1, {}) AS playerid, lifeId AS lifeid, nickname, banner, title "
                "FROM players WHERE nickname != '' AND ",
                Player::kPublicIdLength);
// The comparison yields 0 or 1 and must equal the flag bound to ?2, so testers and other players
// do not see each other.
const std::string kSameGroup =
    fmt::format("NOT banned AND (playerType = {}) = ?2 AND ", PlayerResponse::PLAYER_TYPE_NEW_FEATURE);

std::vector<SearchResultHitFields> Find(Transaction& db, const SearchQuery& query, std::int64_t limit)
{
    if (query.environment != kProductionEnvironment)
        return {};
    // The ids travel as one JSON array, so one statement serves lists of any length. This branch
    // leaves out the group condition: banned players and testers are found by life id too.
    if (query.field == SearchQuery::Field::LifeIds)
        return db.All<SearchResultHitFields>(kListed + "lifeId IN (SELECT value FROM json_each(?)) LIMIT ?",
                                             engine::ToJson(query.lifeIds), limit);

    const std::string text(engine::Trim(query.text));
    // A longer piece of an id would let a stranger guess the cipher key one character at a time.
    const bool byId = query.field == SearchQuery::Field::PlayerId;
    // Empty text would make a range that takes in every nickname.
    if (text.empty() || (byId && text.size() != Player::kPublicIdLength))
        return {};

    // A range up to the last character of all finds a prefix through the index, with no wildcards to escape.
    const std::string startsWith = byId ? "playerId BETWEEN lower(?1) AND lower(?1) || char(0x10FFFF)"
                                        : "nickname BETWEEN ?1 AND ?1 || char(0x10FFFF) ORDER BY nickname";
    // For "Bo" the range runs from "Bo" to "Bo" followed by the highest code point, which covers
    // "Bob" but not "Bp".
    return db.All<SearchResultHitFields>(kListed + kSameGroup + startsWith + " LIMIT ?3", text, query.featureTesters,
                                         limit);
}

HttpResponse Search(Database& database, const HttpRequest& request)
{
    const std::optional<SearchQuery> query = SearchQuery::Parse(request.Parameter("q"));
    if (!query)
        return {400};
    // A missing or unreadable size means 10. The clamp below turns 500 into 200 and -5 into 0.
    const std::int64_t size = engine::ParseInteger(request.Parameter("size")).value_or(kDefaultHits);

    Transaction db(database);
    SearchResults results;
    for (SearchResultHitFields& fields : Find(db, *query, std::clamp<std::int64_t>(size, 0, kMostHits))) {
        fields.environment = std::to_string(kProductionEnvironment);
        results.hits.hit.push_back({std::to_string(fields.lifeid), fields});
    }
    // Counts the hits in this answer, not all the players that would match without the limit.
    results.hits.found = static_cast<double>(results.hits.hit.size());
    return {.body = engine::ToJson(results)};
}

} // namespace

void AddSearchService(HttpServer& server, Database& database)
{
    server.Get("/search/2013-01-01/search", std::bind_front(Search, std::ref(database)));
}

} // namespace backend
