#pragma once

#include "engine/animation/Animator.h"
#include "game/Prelude.h"

namespace game {

/// What a clip's event passes to a setter: `AnimatorSynced.EventSetInt({name: charge, integer: 2})`.
struct AnimatorParameterEvent {
    std::string name;
    int integer = 0;
    float number = 0;
};
BOOST_DESCRIBE_STRUCT(AnimatorParameterEvent, (), (name, integer, number))

/// Makes several animators move as one: whatever is asked of the animator on this object, the leader, is repeated on
/// its followers, at once or one after another.
class AnimatorSynced final : public Component {
public:
    /// In frames. Given to a setter, it takes the place of `mSyncDelay`.
    using Delay = std::optional<float>;

    /// The animator of this object, unless it is set.
    OptionalRef<Animator> mMyAnimator;
    std::vector<Ref<Animator>> mAnimatorsToSync;
    /// From one follower to the next, in frames of `m_FPSBase`.
    float mSyncDelay = 0;
    int m_FPSBase = 60;

    float Speed() const { return mMyAnimator->Speed(); }
    void SetSpeed(float speed);
    const Asset<AnimatorController>& RuntimeAnimatorController() const { return mMyAnimator->Controller(); }
    void SetRuntimeAnimatorController(const Asset<AnimatorController>& controller,
                                      const std::shared_ptr<ClipOverrides>& overrides = {});

    void Play(const std::string& aStateName, Delay aOverrideSyncDelay = {});
    void SetBool(const std::string& aName, bool aValue, Delay aOverrideSyncDelay = {});
    void SetInt(const std::string& aName, int aValue, Delay aOverrideSyncDelay = {});
    void SetFloat(const std::string& aName, float aValue, Delay aOverrideSyncDelay = {});
    void SetTrigger(const std::string& aName, Delay aOverrideSyncDelay = {});
    void ResetTrigger(const std::string& aName);
    bool GetBool(std::string_view aName) const { return mMyAnimator->GetBool(aName); }
    int GetInt(std::string_view aName) const { return mMyAnimator->GetInt(aName); }
    float GetFloat(std::string_view aName) const { return mMyAnimator->GetFloat(aName); }

    /// The new follower takes the leader's values, but not its triggers.
    void AddAnimatorToSync(Animator& aAnimator);
    void RemoveAnimatorToSync(const Animator* aAnimator);

    void EventSetBool(const AnimatorParameterEvent& aEvent) { SetBool(aEvent.name, aEvent.integer != 0); }
    void EventSetInt(const AnimatorParameterEvent& aEvent) { SetInt(aEvent.name, aEvent.integer); }
    void EventSetFloat(const AnimatorParameterEvent& aEvent) { SetFloat(aEvent.name, aEvent.number); }
    void EventSetTrigger(const AnimatorParameterEvent& aEvent) { SetTrigger(aEvent.name); }

private:
    using Animators = std::vector<Ref<Animator>>;
    using Change = std::function<void(Animator&)>;

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    Animators Followers() const;
    Animators FollowersWith(std::string_view name, AnimatorParameter::Type type) const;
    void SetParameter(const std::string& name, AnimatorParameter::Type type, float value, Delay delay);
    void Apply(Animators followers, const Change& change, Delay delay);
    Sequence Stagger(Animators followers, Change change, float frames);
    void DisableFollowerBehaviours();
};
BOOST_DESCRIBE_STRUCT(AnimatorSynced, (Component),
                      (mMyAnimator, mAnimatorsToSync, mSyncDelay, m_FPSBase, EventSetBool, EventSetInt, EventSetFloat,
                       EventSetTrigger))

} // namespace game
