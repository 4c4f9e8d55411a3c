/*
 * Builds the two addresses used to query the search server: one finds players by nickname or id,
 * the other looks up a list of life ids. Text typed by the player goes through QueryValue, which
 * escapes Lucene syntax first and percent-encodes second, so that the added backslashes are
 * encoded as well. Nothing is sent from here.
 */
#include "game/server/rest/RestLibrary.h"

#include "engine/core/Strings.h"
#include "engine/net/HttpClient.h"
#include "game/app/GameManager.h"
#include "game/online/records/NetworkPlayerInfo.h"
#include "protocol/Settings.h"

namespace game {
namespace {

constexpr std::string_view kOptions = "{%22defaultOperator%22:%22and%22}";
constexpr std::string_view kQuerySyntax = "+-!(){}[]^\"~*?:\\/|";

std::string SearchRoot()
{
    return Settings::Current().Address(Settings::Current().servers.search);
}

int SearchEnvironment()
{
    const EnvServerPointers server = GameManager::Instance()->activeAPIServer;
    const bool sharesDevelopment = server == EnvServerPointers::Brennoc || server == EnvServerPointers::Pyrtle;
    return int(sharesDevelopment ? EnvServerPointers::DEV : server);
}

std::string EscapeWord(std::string_view word)
{
    std::string escaped = word == "AND" || word == "OR" || word == "NOT" ? "\\" : "";
    for (const char letter : word) {
        if (kQuerySyntax.find(letter) != std::string_view::npos)
            escaped += '\\';
        escaped += letter;
    }
    // A single & means nothing to Lucene, so it is not in kQuerySyntax and just the pair is
    // escaped here: a&&b becomes a\&\&b.
    return ReplaceAll(escaped, "&&", "\\&\\&");
}

/// The player's text as words to look for, whatever they would mean to the query or the URL.
std::string QueryValue(std::string_view text)
{
    std::vector<std::string> words = Split(text, ' ');
    std::ranges::transform(words, words.begin(), &EscapeWord);
    return PercentEncode(fmt::to_string(fmt::join(words, " ")));
}

} // namespace

std::string RestLibrary::GetPlayerSearchURI(const PlayerSearchRequest& searchRequest)
{
    const int environment = SearchEnvironment();
    // Kept as an int so that the address reads exclude:1 or exclude:0; a bool would be formatted
    // as true or false.
    const int exclude = GameManager::Instance()->playerProfile.playerTypeId == PlayerResponse::PLAYER_TYPE_NEW_FEATURE;
    const std::string scope = fmt::format("env:{}%20AND%20exclude:{}%20AND%20", environment, exclude);

    std::string query;
    if (searchRequest.searchType == FriendSearchType::NICKNAME) {
        const std::string value = QueryValue(ReplaceAll(searchRequest.searchValue, "*", " "));
        // The scope is repeated because each side of the OR must be limited by itself; otherwise
        // the prefix half would match players of every environment.
        query = fmt::format("({0}nickname:{1})%20OR%20({0}nickname:{1}*)", scope, value);
    } else {
        const char* field = searchRequest.searchType == FriendSearchType::PLAYER_ID ? "playerid" : "";
        query = fmt::format("{}({}:{})", scope, field, QueryValue(searchRequest.searchValue));
    }
    // The options go in as an argument, since their braces would be read as fields inside the
    // format string.
    return fmt::format("{}search?q={}&q.parser=lucene&q.options={}&size=100", SearchRoot(), query, kOptions);
}

std::string RestLibrary::GetPlayerNicknamesURI(const NicknameSearchRequest& searchRequest)
{
    std::string query;
    for (const std::int64_t lifeId : searchRequest.lifeIds) {
        if (lifeId != NetworkPlayerInfo::kNoLifeId)
            query += fmt::format("{}lifeid:{}", query.empty() ? "" : " OR ", lifeId);
    }
    // The size counts kNoLifeId entries too, though they add no term: three ids, one of them
    // kNoLifeId, give two terms and size=3.
    return fmt::format("{}search?q=env:{}%20AND%20({})&q.parser=lucene&q.options={}&size={}", SearchRoot(),
                       SearchEnvironment(), query, kOptions, searchRequest.lifeIds.size());
}

} // namespace game
