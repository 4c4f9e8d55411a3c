/*
 * Turns what happens in the game into named analytics events with parameters. The public reporters
 * only choose a name and its values and hand them to Send, which checks whether this build may
 * report, builds the map, passes it to the service through CustomData and writes the same detail
 * to the log. A standard exception from the service ends in CustomData, so a reporter can be
 * called in the middle of other work.
 */
#include "game/store/analytics/AnalyticsManager.h"

#include "engine/content/Localization.h"
#include "engine/device/EventRecorders.h"
#include "game/app/GameManager.h"
#include "game/match/GameStateInProgress.h"
#include "protocol/Settings.h"

namespace game {
namespace {

Value::Member UrlParameter(const std::string& url)
{
    // The platform goes in front, so that a.mp4 is counted apart for each platform under the one
    // parameter.
    return {"URL", fmt::format("{}_{}", GameManager::clientPlatform, url)};
}

int AsByte(int number)
{
    // Keeps the low eight bits, so 300 becomes 44 and -1 becomes 255. The result is an int again,
    // so that it is reported as a number and not as a character.
    return std::uint8_t(number);
}

std::string AsLogged(const Value& value)
{
    if (value.GetKind() == Value::Kind::Bool)
        return value.AsBool() ? "True" : "False";
    return value.AsText();
}

} // namespace

bool AnalyticsManager::ShouldSendAnalytics()
{
    // Before there is a GameManager, only the kind of build decides.
    const Ref<GameManager> session = GameManager::Instance();
    return (session && session->Options().SendAnalyticsOverride) || EnvironmentParameters::IsProductionBuild();
}

void AnalyticsManager::SendGameLaunchAnalytics()
{
    Send("LaunchStats", {{"LaunchVersion", Settings::Current().appVersion},
                         {"LaunchLanguage", World::Current().Get<Localization>().SelectedLocale().code}});
}

void AnalyticsManager::Navigation(const std::string& aScreenName, int aSecondsSpentOnScreen)
{
    Send("MenuNavigation", {{"ScreenName", aScreenName}, {"SecondsOnScreen", aSecondsSpentOnScreen}});
}

void AnalyticsManager::LaunchLocalNotification(const std::string& aLaunchString)
{
    Send("LaunchLocalNotification", {{"launchEvent", aLaunchString}});
}

void AnalyticsManager::GameStart(bool aPlayingWithFriends, int aNumberOfBots)
{
    Send("GameStart", {{"FriendPlay", aPlayingWithFriends}, {"NumberOfBots", aNumberOfBots}});
}

void AnalyticsManager::GameEnd(int aScoreFromBestBot)
{
    Send("GameEnd", {{"ScoreFromBestBot", aScoreFromBestBot}});
}

void AnalyticsManager::DNFGame(const GameStateInProgress& state)
{
    Send("DNFGame", {{"LevelID", AsByte(state.aLevelId)},
                     {"RoundNumber", AsByte(state.aRoundNumber)},
                     {"TimeLeft", AsByte(state.aTimeLeft)}});
}

void AnalyticsManager::ShareGame()
{
    Send("ShareGame", {});
}

void AnalyticsManager::WatchedAd(BFM_Enums::AD_TYPE adType)
{
    Send("AdWatched", {{"AdType", NameOf(adType)}});
}

void AnalyticsManager::AdFailed(BFM_Enums::AD_TYPE adType)
{
    Send("AdFailed", {{"AdType", NameOf(adType)}});
}

void AnalyticsManager::ShowCustomAd(const std::string& url)
{
    // The video overlay passes the full address for a stream but only the file name for a stored
    // video.
    Send("CustomAdShown", {UrlParameter(url)});
}

void AnalyticsManager::RegisterCustomAdError(const std::string& url)
{
    Send("CustomAdError", {UrlParameter(url)});
}

void AnalyticsManager::TouchedCustomAd(const std::string& url)
{
    Send("CustomAdTouched", {UrlParameter(url)});
}

void AnalyticsManager::PurchaseRequest(const ProductPurchaseRequest& request)
{
    // The price may have left the list since the purchase began.
    const ProductPrice* price = GameManager::Instance()->productPricing.GetPrice(
        request.productType, request.productSeq, request.productPriceId);
    // The request's productSeq is read as the currency type. A price that is gone is reported as a
    // quantity of 0, and the event still goes out.
    Send("Purchase", {{"CurrencyType", NameOf(BFM_Enums::CurrencyType(request.productSeq))},
                      {"Quantity", price ? price->quantity : 0}});
}

void AnalyticsManager::PurchasePack(const PackDetail& pack)
{
    // The hard cost wins when both are set: hcCost 50 with scCost 1000 is reported as Hard at 50.
    // The soft cost is used only when hcCost is not above zero.
    const bool hard = pack.hcCost > 0;
    Send("PurchasePack", {{"PackID", pack.packId},
                          {"CurrencyType", hard ? "Hard" : "Soft"},
                          {"Cost", hard ? pack.hcCost : pack.scCost}});
}

void AnalyticsManager::SeasonPassSkipTier(const SeasonPassBuyStarsRequest& request)
{
    Send("PurchaseSeasonPassSkip", {{"TierAmountToSkip", request.starsToBuy}, {"Cost", request.agreedCost}});
}

void AnalyticsManager::Send(const std::string& eventName, std::initializer_list<Value::Member> parameters)
{
    if (!ShouldSendAnalytics())
        return;
    // An event without parameters, such as ShareGame, carries a default Value and not an empty
    // map.
    Value map = std::empty(parameters) ? Value() : Value::Map();
    for (const auto& [name, value] : parameters)
        map.Set(name, value);
    CustomData(eventName, map);
    // CustomData swallows a failure, so this line is written whether or not the service took the
    // event.
    LogOutAllDetail(eventName, map);
}

void AnalyticsManager::CustomData(const std::string& eventName, const Value& eventParams)
{
    try {
        Analytics::Get().Send(eventName, eventParams);
    } catch (const std::exception&) {
        Log::Info("Did not send analytics- some data must be missing.");
    }
}

void AnalyticsManager::LogOutAllDetail(const std::string& name, const Value& eventDetail)
{
    std::string detail;
    // Each pair ends in a comma and a space, the last one too: a cost of 50 reads "Key: Cost
    // Values: 50, ".
    for (const auto& [key, value] : eventDetail.Members())
        detail += fmt::format("Key: {0} Values: {1}, ", key, AsLogged(value));
    Log::Info("****** Analytics fired - name={}  and detail={}", name, detail);
}

} // namespace game
