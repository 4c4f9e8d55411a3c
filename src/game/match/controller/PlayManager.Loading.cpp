/*
 * Takes a match from a loaded scene to the start of play. PreloadAndStart loads the projectiles,
 * binds seats to Player objects, loads the targets, reports this peer as loaded and waits for the
 * others before it enables the game. It is started by OnSceneLoadFinished or, in a stand-alone
 * run, once the bots are seated. The host collects the seats that are ready and tells all peers
 * when the last one is in.
 */
#include "game/match/PlayManager.h"
#include "game/app/CentralDispatch.h"
#include "game/app/GameManager.h"
#include "game/app/SoundManager.h"
#include "game/content/BF_AssetServer.h"
#include "game/match/controller/LocalSeats.h"
#include "game/match/statistics/StatsController.h"
#include "game/playfield/bots/BotGPT.h"
#include "game/playfield/seats/Player.h"
#include "game/playfield/seats/PlayerPositions.h"
#include "game/playfield/targets/TargetManager.h"
#include "game/playfield/weapons/WeaponDatabaseSO.h"
#include "game/ui/navigation/LoadingScreenManager.h"
#include "game/ui/navigation/NavigationManager.h"

namespace game {
namespace {

/// A skin that does its own shooting outranks the blaster. Items that this version lacks count as the default one.
std::string ProjectileKeyOf(const NetworkPlayerInfo& seat, const CosmeticCatalogues& catalogues)
{
    const CosmeticPlayerSkin* skin = catalogues.PlayerVisualDatabase->GetSkin(seat.mSkin);
    if (skin && !skin->OverrideProjectile.empty())
        return skin->OverrideProjectile;
    const Blaster* blaster = catalogues.BlasterDatabase->GetBlasterByBitPos(seat.mBlaster);
    // The first blaster stands in for an unknown one, so the catalogue must hold at least one;
    // at() throws on an empty list.
    return (blaster ? *blaster : catalogues.BlasterDatabase->Blasters.at(0)).Projectile;
}

} // namespace

// Fills in only what is missing, a level, a name and one emote, so a profile that is already set
// keeps its values.
void PlayManager::StartStandAlone()
{
    if (mGameStartInfo.mGameLevelIDs.empty())
        mGameStartInfo = {EditorOnlyGameIDTest};
    PlayerResponse& profile = GameManager::Instance()->playerProfile;
    if (profile.playerName.empty())
        profile.playerName = "Player";
    if (profile.emotes.empty())
        profile.emotes.push_back({BFM_Enums::CosmeticType::Emoji, 0});
    ZRNetworkSceneManager::StartSession();
    DebugAutoHostStart(false);
}

void PlayManager::DebugAutoHostStart(bool)
{
    NetworkManager::Instance()->StartHost();
    StatsController::StartGame();
    const auto seatBots = [this] {
        const Ref<ZRNetworkSceneManager> session = ZRNetworkSceneManager::Instance();
        session->FillRemainingSpotsWithBots();
        // Each bot gets a player object of its own, because BindSeats later needs one unbound
        // object for every seat.
        for (const NetworkPlayerInfo& seat : session->mPlayerInfos) {
            if (seat.mIsBot)
                NetworkManager::Instance()->SpawnPlayerObject();
        }
        if (!NavigationManager::HasNodeDataSpecificKey(NodeKey::GameStartData))
            StartSequence(PreloadAndStart());
    };
    PlayerVisualsDatabaseSO::PreLoadRig({this, seatBots});
}

void PlayManager::OnSceneLoadFinished()
{
    // Unsubscribing first keeps a later scene load from starting the preload again.
    CentralDispatch::OnSceneLoadFinished.RemoveAll(this);
    StartSequence(PreloadAndStart());
}

Sequence PlayManager::PreloadAndStart()
{
    // Cleared before this peer reports itself, or a value left from an earlier load would end the
    // last wait at once.
    mAllPlayersLoaded = false;
    CentralDispatch::OnProgressChange.Raise(0.5f);
    co_await LoadProjectiles();
    CentralDispatch::OnProgressChange.Raise(0.75f);
    BindSeats();

    // One count for each of the two loads below; both must call back before the wait ends. The
    // counter is shared, so a callback holds it alive by itself.
    const auto pendingLoads = std::make_shared<int>(2);
    const Callback<> onLoaded(this, [pendingLoads] { --*pendingLoads; });
    LoadDynamicTargets(onLoaded);
    TargetManager::Instance->PreloadTargets(onLoaded);
    co_await Until([&] { return *pendingLoads == 0; });

    CentralDispatch::OnProgressChange.Raise(1);
    FinishedLoading();
    co_await Until([this] { return mAllPlayersLoaded; });

    LoadingScreenManager::Hide();
    SoundManager::FireCustomEvent(audioEvents::music_load_stop);
    EnableGame(true, true);
}

Sequence PlayManager::LoadProjectiles()
{
    const Ref<BF_AssetServer> assets = BF_AssetServer::Instance();
    // Seat 1 goes to index 0, seat 2 to index 1 and so on. The order in which the session lists
    // its seats therefore does not matter.
    std::vector<std::string> keysBySeat(kSeatCount);
    for (const NetworkPlayerInfo& seat : ZRNetworkSceneManager::Instance()->mPlayerInfos)
        keysBySeat.at(seat.mPlayerNumber - 1) = ProjectileKeyOf(seat, *assets);

    const auto loaded = std::make_shared<std::vector<Ref<SceneObject>>>();
    const auto keep = [loaded](const std::vector<LoadedAsset>& templates) {
        for (const LoadedAsset& projectile : templates)
            loaded->push_back(projectile.As<SceneObject>());
    };
    assets->LoadObjectsAsync(std::move(keysBySeat), {this, keep});
    // A callback adds its whole batch in one go, so a list that is no longer empty holds all of
    // that batch.
    co_await Until([&] { return !loaded->empty(); });
    assets->WeaponDatabase->GetWeaponByType(BFM_Enums::WeaponType::Default)->DynamicProjectileTemplate = *loaded;
}

void PlayManager::BindSeats()
{
    mPlayers = World::Current().FindComponents<Player>(Search::IncludeInactive);
    PlayerPositions::Find()->ScrambleBasePositions();

    const auto& seats = ZRNetworkSceneManager::Instance()->mPlayerInfos;
    for (const NetworkPlayerInfo& seat : seats) {
        const ClientId owner = seat.mIsBot ? kHostClientId : seat.mClientId;
        // The host owns its own object and those of the bots, so the owner alone does not tell
        // them apart. Skipping initialised ones gives each seat the next free object: a host with
        // two bots binds three in turn.
        const auto unbound = std::ranges::find_if(mPlayers, [owner](const Ref<Player>& player) {
            return !player->mInitialized && player->OwnerClientId() == owner;
        });
        if (unbound == mPlayers.end())
            continue;
        (*unbound)->InitPlayer(seat.mPlayerNumber, std::uint8_t(seats.Count()));
        if (BotGPT::Instance->AI_vs_AI)
            TurnPlayerIntoBot(**unbound);
    }
    // Objects that no seat claimed are dropped, so later loops over mPlayers meet only players
    // with a seat number.
    std::erase_if(mPlayers, [](const Ref<Player>& player) { return !player->mInitialized; });
}

void PlayManager::FinishedLoading()
{
    if (!IsOwner()) {
        FinishLoadingServerRpc();
        return;
    }
    // The host reports for itself and for its bots, which have no client to do so. A client sends
    // a single call, and the host finds its seat from the sender.
    for (std::uint8_t seat = 1; seat <= kSeatCount; ++seat) {
        if (ControlsSeat(seat))
            AddPlayerFinishLoading(seat);
    }
}

void PlayManager::OnClientLoaded(ClientId sender)
{
    AddPlayerFinishLoading(ZRNetworkSceneManager::Instance()->GetPlayerNumberFromCliendID(sender));
}

void PlayManager::AddPlayerFinishLoading(std::uint8_t aPlayerNumber)
{
    // Repeats are refused so that the size below counts different seats. A client that loads and
    // then leaves is counted once, and the message is not sent a second time for it.
    if (!IsSeatNumber(aPlayerNumber) || std::ranges::count(mLoadedPlayerNumbers, aPlayerNumber) > 0)
        return;
    mLoadedPlayerNumbers.push_back(aPlayerNumber);
    if (mLoadedPlayerNumbers.size() == kSeatCount)
        AllPlayersLoadedClientRpc();
}

} // namespace game
