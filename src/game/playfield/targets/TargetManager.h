#pragma once

#include "engine/content/LoadedAsset.h"
#include "game/playfield/targets/TargetTypes.h"

namespace game {

class InGameUI;
class Player;

/// The game scene's registry of target templates and of the targets made for the current arena. Sections, props and
/// shots lengthen and end hot streaks through it.
class TargetManager final : public Component {
public:
    /// The entry of `Effects` that bursts when a player is ejected.
    static constexpr std::size_t kEjectEffect = 3;

    static inline Ref<TargetManager> Instance;

    std::map<game::Targets, AssetKey> TargetRefs;
    /// By `Targets_Specialty`.
    std::array<OptionalRef<SceneObject>, 2> Specialty_Targets;
    /// By `NodeEffects` less one, then `kEjectEffect`.
    std::vector<Ref<SceneObject>> Effects;
    OptionalRef<InGameUI> mInGameUI;

    /// A hit-and-eject attack is under way. The ejected player's animation clears it.
    bool AtkEffect = false;

    /// The callback is not called when the load fails.
    void PreloadTargets(Callback<> aFinishCallback);
    /// Empty for a type that has no template, and before the preload.
    Ref<SceneObject> TemplateOf(game::Targets type) const;
    Ref<SceneObject> TemplateOf(NodeEffects effect) const;
    Ref<SceneObject> TemplateOf(Targets_Specialty egg) const { return Specialty_Targets[std::size_t(egg)]; }

    void AddTarget(Ref<SceneObject> target) { LvlTrgs.push_back(std::move(target)); }
    void ClearAllTargets();

    void SetTargetManagerPlayers(std::vector<Ref<Player>> players) { tPlayers = std::move(players); }
    /// Adds one and returns the new streak; 0 for an unknown player.
    int SetHotStreak(int playerNumber);
    void StopHotStreak(int playerNumber);
    void ClearAllHotStreaks();

    void MoveRecticleToPos(const Vec3& position);
    Vec3 GetReticlePos() const;
    bool IsAltInput() const;
    void ShowFloatingHitText(int value, const Vec3& position);

private:
    void OnCreate() override { Instance = this; }

    Ref<Player> FindPlayer(int playerNumber) const;

    /// The templates, by type.
    std::vector<LoadedAsset> Targets;
    std::vector<Ref<SceneObject>> LvlTrgs;
    std::vector<Ref<Player>> tPlayers;
};
BOOST_DESCRIBE_STRUCT(TargetManager, (Component), (TargetRefs, Specialty_Targets, Effects, mInGameUI))

} // namespace game
