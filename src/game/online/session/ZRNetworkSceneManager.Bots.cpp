/*
 * Fills free seats with bots and closes the session's seating for a match. A bot is an ordinary
 * seat record with its own client id, look and name, and it goes through `AddPlayerInfo` like a
 * player's record to get its number.
 */
#include "game/online/session/ZRNetworkSceneManager.h"
#include "game/content/BF_AssetServer.h"

namespace game {
namespace {

constexpr int kFirstBotClientId = 0x7FFFFF00;
constexpr int kBotClientIdsEnd = 0x7FFFFFFF;

ClientId DrawBotClientId(const std::vector<NetworkPlayerInfo>& seats)
{
    // With the host seated, this first value is already taken, so the loop draws at least once and
    // repeats on a clash.
    ClientId id = kHostClientId;
    while (std::ranges::count(seats, id, &NetworkPlayerInfo::mClientId) > 0)
        id = Random::Shared().Range(kFirstBotClientId, kBotClientIdsEnd);
    return id;
}

/// A name is used twice only when every name is taken.
FixedText DrawBotName(const std::vector<std::string>& names, const std::vector<NetworkPlayerInfo>& seats)
{
    std::vector<std::string> unused = names;
    std::erase_if(
        unused, [&](const FixedText& name) { return std::ranges::count(seats, name, &NetworkPlayerInfo::mName) > 0; });
    return Random::Shared().Pick(unused.empty() ? names : unused);
}

} // namespace

void ZRNetworkSceneManager::FillNextSpotWithBot()
{
    if (!CanAddAnotherPlayer()) {
        Log::Info("FillNextSpotWithBot: players already maxed, not adding");
        return;
    }
    const BotDatabaseSO& bots = *BF_AssetServer::Instance()->BotDatabase;
    NetworkPlayerInfo bot{
        .mClientId = DrawBotClientId(mPlayerInfos.Items()), .mIsBot = true, .mLifeId = NetworkPlayerInfo::kNoLifeId};
    using enum BFM_Enums::CosmeticType;
    for (const BFM_Enums::CosmeticType type : {Skin, Outfit, Banner, Title, Portal, Blaster})
        bot.SetCosmetic(type, bots.GetRandomClothingToUse(type));
    bot.mName = DrawBotName(bots.Names, mPlayerInfos.Items());
    AddPlayerInfo(std::move(bot));
}

void ZRNetworkSceneManager::FillRemainingSpotsWithBots()
{
    // Each bot raises the count of taken places, which ends the loop: with two connected players
    // and nobody connecting, two bots make four.
    while (IsHost() && CanAddAnotherPlayer())
        FillNextSpotWithBot();
}

void ZRNetworkSceneManager::LockSeatsForMatch()
{
    // The loop walks a copy, because `OnClientDisconnectCallback` erases from the map itself.
    for (const auto& [client, lifeId] : std::map(mUnseatedLifeIds))
        mNetworkManager->DisconnectClient(client);
    FillRemainingSpotsWithBots();
    // From here `OnApprovalCheck` turns away everyone but the host.
    mDisconnectBehavior = DisconnectBehavior::TurnToBot;
    // Whoever leaves while the match is still loading must leave a player object for the bot to take.
    for (const auto& shared : World::Current().FindComponents<NetworkComponent>(Search::IncludeInactive))
        shared->KeepWhenOwnerLeaves();
}

} // namespace game
