#pragma once

#include "engine/animation/StateBehaviour.h"
#include "game/Prelude.h"

namespace game {

/// Destroys the animator's object.
class DestroyOnEnterAnimation final : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator) override;
};
BOOST_DESCRIBE_STRUCT(DestroyOnEnterAnimation, (StateBehaviour), ())

class DestroyOnExitAnimation final : public StateBehaviour {
public:
    void OnStateExit(Animator& animator) override;
};
BOOST_DESCRIBE_STRUCT(DestroyOnExitAnimation, (StateBehaviour), ())

/// The base of what must happen once for a plush, however many of its animators run the state: `AnimatorSynced`
/// switches off its followers' copies.
class AnimationStateMachineSyncDisabler : public StateBehaviour {
public:
    bool mEnabled = true;

protected:
    /// These act on the nearest plush above the animator.
    void AddAccessory(const Animator& animator, int index) const;
    void RemoveAccessory(const Animator& animator, int index) const;
};
BOOST_DESCRIBE_STRUCT(AnimationStateMachineSyncDisabler, (StateBehaviour), (mEnabled))

class SpawnOnEnterAnimationPlayerController final : public AnimationStateMachineSyncDisabler {
public:
    int AccessoryListIndexToSpawn = 0;

    void OnStateEnter(Animator& animator) override { AddAccessory(animator, AccessoryListIndexToSpawn); }
};
BOOST_DESCRIBE_STRUCT(SpawnOnEnterAnimationPlayerController, (AnimationStateMachineSyncDisabler),
                      (AccessoryListIndexToSpawn))

class SpawnOnExitAnimationPlayerController final : public AnimationStateMachineSyncDisabler {
public:
    int AccessoryListIndexToSpawn = 0;

    void OnStateExit(Animator& animator) override { AddAccessory(animator, AccessoryListIndexToSpawn); }
};
BOOST_DESCRIBE_STRUCT(SpawnOnExitAnimationPlayerController, (AnimationStateMachineSyncDisabler),
                      (AccessoryListIndexToSpawn))

class DestroyOnEnterAnimationPlayerController final : public AnimationStateMachineSyncDisabler {
public:
    int AccessoryListIndexToDestroy = 0;

    void OnStateEnter(Animator& animator) override { RemoveAccessory(animator, AccessoryListIndexToDestroy); }
};
BOOST_DESCRIBE_STRUCT(DestroyOnEnterAnimationPlayerController, (AnimationStateMachineSyncDisabler),
                      (AccessoryListIndexToDestroy))

class DestroyOnExitAnimationPlayerController final : public AnimationStateMachineSyncDisabler {
public:
    int AccessoryListIndexToDestroy = 0;

    void OnStateExit(Animator& animator) override { RemoveAccessory(animator, AccessoryListIndexToDestroy); }
};
BOOST_DESCRIBE_STRUCT(DestroyOnExitAnimationPlayerController, (AnimationStateMachineSyncDisabler),
                      (AccessoryListIndexToDestroy))

/// Draws a float parameter as the state is entered, the same for an animator and its followers.
class RandomAnimationParameter final : public AnimationStateMachineSyncDisabler {
public:
    std::string mParameterName = "NormalizedTime";
    float mRandomMin = 0;
    float mRandomMax = 1;
    /// Draws a whole number, both bounds included.
    bool mUseNumbersAsInt = false;

    void OnStateEnter(Animator& animator) override;
};
BOOST_DESCRIBE_STRUCT(RandomAnimationParameter, (AnimationStateMachineSyncDisabler),
                      (mParameterName, mRandomMin, mRandomMax, mUseNumbersAsInt))

} // namespace game
