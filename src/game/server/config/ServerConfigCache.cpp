/*
 * Turns the textual settings of a `ClientConfig` record into typed numbers, links and ad records.
 * The number getters parse their field again at each call through one helper, so no parsed number
 * is stored. The two JSON documents are instead parsed by setters, which the constructor feeds
 * with the text it takes out of the record. `UpdateLoggedInGames` marks only the ads held at that
 * moment, so it has to come after the ads are set.
 */
#include "game/server/config/ServerConfigCache.h"

#include "engine/core/Strings.h"
#include "game/app/BF_Logger.h"
#include "protocol/Settings.h"

namespace game {
namespace {

constexpr int kNever = std::numeric_limits<int>::max();

// Parses as 64 bits and only then checks the range, so a value too wide for `Number` gives the
// fallback instead of being cut short. With `std::uint8_t`, "300" is logged as out of range; a
// bare cast would turn it into 44.
template <class Number>
Number NumberOr(const std::string& text, Number fallback, std::string_view getter)
{
    const std::optional<std::int64_t> number = ParseInteger(text);
    if (number && std::in_range<Number>(*number))
        return Number(*number);
    BF_Logger::LogError("ServerConfigCache:{}:\"{}\" is {}", getter, text, number ? "out of range" : "not a number");
    return fallback;
}

/// Nothing for an empty, null or malformed document.
template <class Record>
Nullable<Record> ReadDocument(std::string_view json, std::string_view setter)
{
    try {
        // A blank text is an ordinary absence and is not logged. Only a `DataError` counts as
        // malformed; other exceptions pass through to the caller.
        return IsBlank(json) ? std::nullopt : FromJson<Nullable<Record>>(json);
    } catch (const DataError& error) {
        BF_Logger::LogError("ServerConfigCache:{}|Error parsing: {}", setter, error.what());
        return std::nullopt;
    }
}

// Only the built-in link goes through `Address`; one from the server is used as it stands.
std::string LinkOr(const std::string& link, const std::string& builtIn)
{
    return link.empty() ? Settings::Current().Address(builtIn) : link;
}

} // namespace

ServerConfigCache::ServerConfigCache(const ClientConfig& config) : ClientConfig(config)
{
    // The exchange leaves the inherited text empty, so the raw JSON is not kept beside its parsed
    // form. It works on this object's own copy; `config` is untouched.
    SetCustomAds(std::exchange(TW_clientCustomAds, {}));
    SetAppRating(std::exchange(TW_clientAppRatings, {}));
}

int ServerConfigCache::GetAdsMinForcedThreshold() const
{
    return NumberOr(TW_clientAdsNormalPlaysBeforeForced, kNever, "GetAdsMinForcedThreshold");
}

int ServerConfigCache::GetAdsMidForcedThreshold() const
{
    return NumberOr(TW_clientAdsEscalatedForcedPlayThreshold, kNever, "GetAdsMidForcedThreshold");
}

int ServerConfigCache::GetAdsMaxForcedThreshold() const
{
    return NumberOr(TW_clientAdsmMaxForcedPlayThreshold, kNever, "GetAdsMaxForcedThreshold");
}

int ServerConfigCache::GetAdsNormalForcedEveryXGames() const
{
    return NumberOr(TW_clientAdsNormalForcedEveryXGames, kNever, "GetAdsNormalForcedEveryXGames");
}

int ServerConfigCache::GetAdsEscalatedForcedEveryXGames() const
{
    return NumberOr(TW_clientAdsEscalatedForcedEveryXGames, kNever, "GetAdsEscalatedForcedEveryXGames");
}

int ServerConfigCache::GetAdsMaxForcedEveryXGames() const
{
    return NumberOr(TW_clientAdsMaxForcedEveryXGames, kNever, "GetAdsMaxForcedEveryXGames");
}

int ServerConfigCache::GetCustomAdsTimeoutSeconds() const
{
    return NumberOr(TW_clientCustomAdsTimeoutSeconds, kNever, "customAdsTimeoutSeconds");
}

std::uint8_t ServerConfigCache::GetMatchmakingTimer() const
{
    // The type is spelled out because the literal would make it `int`. Texts above 255 therefore
    // fall back to 15 too.
    return NumberOr<std::uint8_t>(TW_clientMatchmakingTimer, 15, "GetMatchmakingTimer");
}

std::uint8_t ServerConfigCache::GetGlobalLeaderboardUpdateInterval() const
{
    return NumberOr<std::uint8_t>(TW_clientGlobalLeaderboardUpdateInterval, 60, "GetGlobalLeaderboardUpdateInterval");
}

int ServerConfigCache::GetMatchmakingNoPlayerInfoTimeoutSeconds() const
{
    return NumberOr(TW_clientMatchmakingNoPlayerInfoTimeoutSeconds, 5, "GetMatchmakingNoPlayerInfoTimeoutSeconds");
}

std::string ServerConfigCache::GetDiscordLink() const
{
    return LinkOr(TW_clientDiscordLink, Settings::Current().links.chat);
}

std::string ServerConfigCache::GetRedditLink() const
{
    return LinkOr(TW_clientRedditLink, Settings::Current().links.forum);
}

void ServerConfigCache::SetCustomAds(std::string_view value)
{
    // A blank text also leaves the present ads in place. New ads replace the whole record, along
    // with the `isDisabled` marks made on the old one.
    if (auto ads = ReadDocument<ZRCustomVideoAds>(value, "SetCustomAds"))
        customVideoAds = std::move(ads);
}

void ServerConfigCache::SetAppRating(std::string_view value)
{
    // Assigns through the base type, so the rating fields change together and the `ClientConfig`
    // part stays as it is.
    if (const auto rating = ReadDocument<AppRatingServerParms>(value, "SetAppRating"))
        static_cast<AppRatingServerParms&>(*this) = *rating;
}

void ServerConfigCache::UpdateLoggedInGames(Nullable<std::vector<int>> loggedInGames)
{
    // The list is kept even when there are no ads to mark; a null one clears what was known.
    customAdOtherGameIdsOwned = std::move(loggedInGames);
    if (!customAdOtherGameIdsOwned || !customVideoAds)
        return;
    // The mark is only ever set here: a later list that lacks the game leaves its ad disabled.
    // With games {3, 8}, an ad whose `skipIfHasGameID` is 8 is disabled, and one with 5 is left
    // alone.
    for (ZRCustomVideoAd& ad : customVideoAds->ads) {
        if (std::ranges::count(*customAdOtherGameIdsOwned, ad.skipIfHasGameID))
            ad.isDisabled = true;
    }
}

} // namespace game
