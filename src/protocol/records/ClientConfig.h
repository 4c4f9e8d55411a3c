/*
 * Holds the settings that the server sends to the client, along with the records for its custom
 * video advertisements and rating prompt. ClientConfig is flat text, and two of its fields contain
 * JSON of their own, so ZRCustomVideoAds and AppRatingServerParms come from a second parse of
 * those strings. The defaults are zero, false or empty, so a value that never arrived looks the
 * same as one sent that way.
 */
#pragma once

#include "engine/core/Reflect.h"

#include <cstdint>
#include <string>
#include <vector>

namespace protocol {

struct ZRCustomVideoOverrideLanguage {
    std::string languageCode;
    std::string overrideURL;
};
BOOST_DESCRIBE_STRUCT(ZRCustomVideoOverrideLanguage, (), (languageCode, overrideURL))

struct ZRCustomVideoAd {
    std::string videoID;
    std::string videoUrl;
    std::string iOSTargetLinkUrl;
    std::string androidTargetUrl;
    float volume = 0.0f;
    std::int32_t playEveryXAds = 0;
    // A single game's number, whereas PlayerLoginResponse lists the owned games as a whole.
    std::int32_t skipIfHasGameID = 0;
    std::vector<ZRCustomVideoOverrideLanguage> applicableLanguages;
    bool isDisabled = false;

    // Only the Android address counts, so an entry that has just an iOS link reports no target.
    bool HasTarget() const { return !androidTargetUrl.empty(); }
    // The reference points into this record and must not outlive it. It is empty when HasTarget is
    // false.
    const std::string& GetTargetURL() const { return androidTargetUrl; }
};
BOOST_DESCRIBE_STRUCT(ZRCustomVideoAd, (),
                      (videoID, videoUrl, iOSTargetLinkUrl, androidTargetUrl, volume, playEveryXAds, skipIfHasGameID,
                       applicableLanguages, isDisabled))

struct ZRCustomVideoAds {
    // The list sits inside an object, so the JSON text starts with an object that has an "ads"
    // key, not with a bare array.
    std::vector<ZRCustomVideoAd> ads;
};
BOOST_DESCRIBE_STRUCT(ZRCustomVideoAds, (), (ads))

struct AppRatingServerParms {
    // Off by default, so parameters that were never filled in leave the rating prompt disabled.
    bool ratingAppEnabled = false;
    std::int32_t ratingStartInterval = 0;
    std::int32_t ratingAskAgainInterval = 0;
    std::int32_t ratingMinStarSendToStore = 0;
    std::int32_t ratingMinPlayerTypeToShow = 0;
};
BOOST_DESCRIBE_STRUCT(AppRatingServerParms, (),
                      (ratingAppEnabled, ratingStartInterval, ratingAskAgainInterval, ratingMinStarSendToStore,
                       ratingMinPlayerTypeToShow))

/// The server's tuning of the client. Every value travels as text; a key that was left out reads as empty.
struct ClientConfig {
    // Numbers and switches are text here too, so a reader has to convert them and decide what an
    // empty string means.
    std::string TW_clientForceAds;
    std::string TW_clientAdsNormalPlaysBeforeForced;
    std::string TW_clientAdsEscalatedForcedPlayThreshold;
    std::string TW_clientAdsmMaxForcedPlayThreshold;
    std::string TW_clientAdsNormalForcedEveryXGames;
    std::string TW_clientAdsEscalatedForcedEveryXGames;
    std::string TW_clientAdsMaxForcedEveryXGames;
    std::string TW_clientCustomAdsTimeoutSeconds;
    std::string TW_clientMatchmakingTimer;
    std::string TW_clientGlobalLeaderboardUpdateInterval;
    std::string TW_clientMatchmakingNoPlayerInfoTimeoutSeconds;
    std::string TW_clientDiscordLink;
    std::string TW_clientRedditLink;
    std::string TW_clientSupportEmail;
    /// The JSON text of a ZRCustomVideoAds.
    std::string TW_clientCustomAds;
    /// The JSON text of an AppRatingServerParms.
    std::string TW_clientAppRatings;
};
BOOST_DESCRIBE_STRUCT(ClientConfig, (),
                      (TW_clientForceAds, TW_clientAdsNormalPlaysBeforeForced, TW_clientAdsEscalatedForcedPlayThreshold,
                       TW_clientAdsmMaxForcedPlayThreshold, TW_clientAdsNormalForcedEveryXGames,
                       TW_clientAdsEscalatedForcedEveryXGames, TW_clientAdsMaxForcedEveryXGames,
                       TW_clientCustomAdsTimeoutSeconds, TW_clientMatchmakingTimer,
                       TW_clientGlobalLeaderboardUpdateInterval, TW_clientMatchmakingNoPlayerInfoTimeoutSeconds,
                       TW_clientDiscordLink, TW_clientRedditLink, TW_clientSupportEmail, TW_clientCustomAds,
                       TW_clientAppRatings))

} // namespace protocol
