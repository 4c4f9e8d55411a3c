/*
 * Loads the target templates and looks them up by type, keeps the list of targets to be cleared,
 * and passes hot streak and reticle calls on to the players and the in-game UI. Lookups by type
 * give null until the preload has filled the list.
 */
#include "game/playfield/targets/TargetManager.h"

#include "game/content/BF_AssetServer.h"
#include "game/match/PlayManager.h"
#include "game/match/hud/InGameUI.h"
#include "game/playfield/seats/Player.h"

namespace game {

REGISTER_COMPONENT(TargetManager)

void TargetManager::PreloadTargets(Callback<> aFinishCallback)
{
    std::vector<std::string> keys;
    // Every enumerator adds a key, even one without a template, because TemplateOf uses the type's
    // number as the index. Skipping one would shift all later templates. This relies on the
    // numbers running from 0 without gaps.
    for (const auto& [name, number] : kEnumerators<game::Targets>) {
        const auto found = TargetRefs.find(game::Targets(number));
        keys.push_back(found == TargetRefs.end() ? AssetKey() : found->second);
    }
    const auto keep = [this, aFinishCallback](const std::vector<LoadedAsset>& loaded) {
        Targets = loaded;
        aFinishCallback();
    };
    BF_AssetServer::Instance()->LoadObjectsAsync(std::move(keys), {this, keep});
}

Ref<SceneObject> TargetManager::TemplateOf(game::Targets type) const
{
    // A negative type turns into a huge index here and fails the bounds check, so it gives null
    // too.
    const auto index = std::size_t(type);
    return index < Targets.size() ? Targets[index].As<SceneObject>() : nullptr;
}

Ref<SceneObject> TargetManager::TemplateOf(NodeEffects effect) const
{
    // Effect numbers start at 1 in this list: effect 3 is Effects[2], while 0 gives null.
    const auto number = std::size_t(effect);
    return number >= 1 && number <= Effects.size() ? Effects[number - 1] : nullptr;
}

void TargetManager::ClearAllTargets()
{
    // The member list is emptied before the first Destroy, so a target added meanwhile cannot
    // disturb this loop.
    for (const Ref<SceneObject>& target : std::exchange(LvlTrgs, {}))
        Destroy(target);
}

Ref<Player> TargetManager::FindPlayer(int playerNumber) const
{
    for (const Ref<Player>& player : tPlayers) {
        if (player && player->mPlayerNumber == playerNumber)
            return player;
    }
    return nullptr;
}

int TargetManager::SetHotStreak(int playerNumber)
{
    const Ref<Player> player = FindPlayer(playerNumber);
    return player ? player->SetBullsEyeSeq() : 0;
}

void TargetManager::StopHotStreak(int playerNumber)
{
    if (const Ref<Player> player = FindPlayer(playerNumber))
        player->ClrBullsEyeSeq();
}

void TargetManager::ClearAllHotStreaks()
{
    for (const Ref<Player>& player : tPlayers) {
        if (player)
            player->ClrBullsEyeSeq();
    }
}

void TargetManager::MoveRecticleToPos(const Vec3& position)
{
    mInGameUI->SetReticlePos(position);
}

Vec3 TargetManager::GetReticlePos() const
{
    return mInGameUI->GetReticleWorldPos();
}

bool TargetManager::IsAltInput() const
{
    return PlayManager::Instance->AltInput;
}

void TargetManager::ShowFloatingHitText(int value, const Vec3& position)
{
    if (mInGameUI)
        mInGameUI->ShowFadingTextAt3DPosition(value, position);
}

} // namespace game
