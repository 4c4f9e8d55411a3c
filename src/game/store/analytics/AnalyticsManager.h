#pragma once

#include "game/Prelude.h"
#include "protocol/BFM_Enums.h"

namespace protocol {
struct PackDetail;
struct ProductPurchaseRequest;
struct SeasonPassBuyStarsRequest;
} // namespace protocol

namespace game {

struct GameStateInProgress;

/// Reports what players do to the analytics service. Nothing that goes wrong there reaches the caller.
class AnalyticsManager {
public:
    /// In a build for players, or with the debug option `SendAnalyticsOverride`.
    static bool ShouldSendAnalytics();

    static void SendGameLaunchAnalytics();
    static void Navigation(const std::string& aScreenName, int aSecondsSpentOnScreen);
    static void LaunchLocalNotification(const std::string& aLaunchString);

    static void GameStart(bool aPlayingWithFriends, int aNumberOfBots);
    static void GameEnd(int aScoreFromBestBot);
    /// A match that the player did not finish.
    static void DNFGame(const GameStateInProgress& state);
    static void ShareGame();

    static void WatchedAd(BFM_Enums::AD_TYPE adType);
    static void AdFailed(BFM_Enums::AD_TYPE adType);
    static void ShowCustomAd(const std::string& url);
    static void RegisterCustomAdError(const std::string& url);
    static void TouchedCustomAd(const std::string& url);

    static void PurchaseRequest(const ProductPurchaseRequest& request);
    static void PurchasePack(const PackDetail& pack);
    static void SeasonPassSkipTier(const SeasonPassBuyStarsRequest& request);

private:
    static void Send(const std::string& eventName, std::initializer_list<Value::Member> parameters);
    static void CustomData(const std::string& eventName, const Value& eventParams);
    static void LogOutAllDetail(const std::string& name, const Value& eventDetail);
};

} // namespace game
