/*
 * Takes in the server's answers about the player and spreads them over the game's state. The main
 * path is `HandlePlayerResponse`, which swaps in the new profile, tells the subscribers and then
 * updates the cached products, the purchase flags and the remote logging. The profile it replaces
 * is kept just long enough to fill gaps and to find what the player has changed.
 */
#include "game/app/GameManager.h"

#include "game/app/BF_Logger.h"
#include "game/app/PrefManager.h"
#include "game/app/ServerTimeManager.h"
#include "game/frontdoor/news/CriticalNewsSceneController.h"
#include "game/frontdoor/notifications/OSNotificationManager.h"
#include "game/server/cache/ServerDataCacheManager.h"
#include "game/server/tasks/TaskManager.h"
#include "game/social/customize/CustomizeSceneController.h"

namespace game {
namespace {

// Keeps a debug clothing choice from being undone by the next answer. As the fields then equal the
// old ones, `countCustomisation` sees no change either.
void KeepCosmetics(const PlayerResponse& old, PlayerResponse& player)
{
    player.emotes = old.emotes;
    player.skin = old.skin;
    player.outfit = old.outfit;
    player.title = old.title;
    player.banner = old.banner;
    player.portal = old.portal;
    player.blaster = old.blaster;
}

void RefreshCachedProducts(const PlayerResponse& player)
{
    constexpr auto kType = ServerCacheDataType::PLAYER_PRODUCT_RESPONSE;
    if (const auto cached = ServerDataCacheManager::GetFreshData<PlayerProductResponse>(kType)) {
        cached->playerResponse = player;
        ServerDataCacheManager::UpdateCacheEntry(kType, *cached);
    }
}

// A finished confirmation is cleared before a new request is noted. If both arise in one call, the
// flag goes to false and then back to true; the other order would lose the request.
void UpdateForcedPurchaseConfirmation(bool requested)
{
    if (PrefManager::GetBool(PrefManager::pref_forceIAPConfirmCompleted)) {
        BF_Logger::LogAppTrace("ForceIAPConfirm has been completed and flags cleared from preferences");
        PrefManager::SetBool(PrefManager::pref_forceIAPConfirm, false);
        PrefManager::SetBool(PrefManager::pref_forceIAPConfirmCompleted, false);
    }
    if (requested) {
        BF_Logger::LogAppTrace("ForceIAPConfirm requested from server");
        PrefManager::SetBool(PrefManager::pref_forceIAPConfirm, true);
    }
}

} // namespace

void GameManager::HandlePlayerResponse(Nullable<PlayerResponse> playerResponse, bool updateWithServerTime)
{
    if (!playerResponse)
        return;
    // Off for a cached answer, whose server time is already past and would distort the drift.
    if (updateWithServerTime)
        ServerTimeManager::UpdateClientSideDrift(playerResponse->serverTime);
    UpdatePlayerProfile(*playerResponse);
    CriticalNewsSceneController::UpdateFromPlayerResponse(playerResponse->criticalPopUpNews);
    // Passes the stored profile and not the answer, so the cache also gets the brackets and
    // cosmetics carried over from the old one.
    RefreshCachedProducts(playerProfile);
    UpdateForcedPurchaseConfirmation(playerResponse->forceIAPConfirm);
    BF_Logger::HandleRemoteLogRequest(*playerResponse);
}

void GameManager::HandleCachedPlayerResponse(Nullable<PlayerResponse> playerResponse)
{
    HandlePlayerResponse(std::move(playerResponse), false);
}

void GameManager::HandlePlayerProductResponse(const PlayerProductResponse& response, bool updateWithServerTime)
{
    HandlePlayerResponse(response.playerResponse, updateWithServerTime);
    HandleProductList(response.productResponse);
}

void GameManager::UpdatePlayerProfile(PlayerResponse player)
{
    const PlayerResponse old = std::exchange(playerProfile, std::move(player));
    // An answer without brackets keeps the previous ones, or gets an empty list if there were
    // none, so the field holds a value from here on.
    if (!playerProfile.fallbackBrackets)
        playerProfile.fallbackBrackets = old.fallbackBrackets.value_or(std::vector<int>{});
    if (CustomizeSceneController::mUsingDebugClothingOverride)
        KeepCosmetics(old, playerProfile);
    if (!playerProfile.forceAds)
        PrefManager::SetInt(PrefManager::pref_forcedAdGameModesPlayedSinceReset, 0);
    PlayerProfileUpdated.Raise();

    const std::string playerId = AuthManager::currentPlayerAuth().playerId;
    // Differences count as customisation just between two profiles of one player; after a change
    // of account they merely tell two players apart.
    if (lastPlayerId == playerId)
        countCustomisation(old);
    lastPlayerId = playerId;
    if (const auto notifications = OSNotificationManager::Instance())
        notifications->ReschedulePossibleNotifications();
}

void GameManager::countCustomisation(const PlayerResponse& old)
{
    if (playerProfile.banner != old.banner)
        TaskManager::AddToTask(TaskType::CustomizeBanner);
    if (playerProfile.portal != old.portal)
        TaskManager::AddToTask(TaskType::CustomizePortal);
    // Changing skin and outfit together counts once.
    if (playerProfile.skin != old.skin || playerProfile.outfit != old.outfit)
        TaskManager::AddToTask(TaskType::CustomizeCharacter);
}

void GameManager::HandleProductList(std::vector<ProductItem> products)
{
    productList = {std::move(products)};
    // Overrides the amount that came with the profile, which is why `HandlePlayerProductResponse`
    // handles the list last.
    if (const ProductItem* gems = productList.GetItem(BFM_Enums::ProductType::CURRENCY, kGemsProductSeq))
        playerProfile.hc = gems->quantity;
}

void GameManager::HandleChallenges(ChallengesResponse response)
{
    challengeList = std::move(response);
}

bool GameManager::HandleClientConfig(const PlayerLoginResponse& response)
{
    if (!response.clientConfig)
        return false;
    serverConfigCache = ServerConfigCache(*response.clientConfig);
    // The assignment above replaced the whole cache, so the owned games have to be entered again.
    serverConfigCache.UpdateLoggedInGames(response.gamesOwned);
    return true;
}

} // namespace game
