#pragma once

#include "game/playfield/avatar/AnimatorSynced.h"

// What the rig and the cosmetics' models say about themselves.

namespace game {

/// On the root of the base rig.
class PlayerPlushieBase final : public Component {
public:
    Ref<SceneObject> PlayerFacingRotation;
    OptionalRef<SceneObject> HandItemRight;
    OptionalRef<SceneObject> HandItemLeft;
    OptionalRef<SceneObject> MatchMainCamera;
    float Cuteness = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerPlushieBase, (Component),
                      (PlayerFacingRotation, HandItemRight, HandItemLeft, MatchMainCamera, Cuteness))

/// Beside a cosmetic's animator, which runs the plush's own controller wherever no other is given here.
class PlayerPlushieCosmetic final : public Component {
public:
    Asset<AnimatorController> mAnimatorGameplayOverride;
    Asset<AnimatorController> mAnimatorMainMenuOverride;
    Asset<AnimatorController> mAnimatorResultsOverride;
    /// Where a skin that blocks blasters shoots from.
    std::vector<Ref<SceneObject>> m_BlasterMuzzle;
    bool m_OverrideBlaster = false;
    bool m_OverrideBlasterProjectile = false;
    AssetKey m_BlasterProjectile;

    /// The controller to run on a plush that runs the given one.
    const Asset<AnimatorController>& ControllerFor(const Asset<AnimatorController>& plushController) const;
};
BOOST_DESCRIBE_STRUCT(PlayerPlushieCosmetic, (Component),
                      (mAnimatorGameplayOverride, mAnimatorMainMenuOverride, mAnimatorResultsOverride, m_BlasterMuzzle,
                       m_OverrideBlaster, m_OverrideBlasterProjectile, m_BlasterProjectile))

/// A gun that is part of a model.
struct BuiltInGun {
    std::vector<Ref<SceneObject>> muzzles;
    AssetKey projectile;
    AssetKey idleClip;
    AssetKey recoilClip;
    SoundName sound;
};
BOOST_DESCRIBE_STRUCT(BuiltInGun, (), (muzzles, projectile, idleClip, recoilClip, sound))

/// On a model that is a whole character by itself.
class PlayerPlushieStandalone final : public Component {
public:
    BuiltInGun mBlasterOverride;
    BuiltInGun mMinigunOverride;
    BuiltInGun mRocketOverride;
};
BOOST_DESCRIBE_STRUCT(PlayerPlushieStandalone, (Component), (mBlasterOverride, mMinigunOverride, mRocketOverride))

} // namespace game
