#pragma once

#include "engine/animation/Animated.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/ClipOverrides.h"
#include "engine/animation/Playhead.h"

namespace engine {

/// Runs a controller's state machines on its object. What is asked of it takes effect among the frame's animators.
/// Disabling it pauses it; deactivating its object sends it back to its first states and drops its triggers.
/// A parameter that the controller lacks is ignored and reads as 0.
class Animator final : public Animated {
public:
    const Asset<AnimatorController>& Controller() const { return mController; }
    /// Another controller starts afresh, but for the values of parameters that both have.
    void SetController(Asset<AnimatorController> controller);
    const std::shared_ptr<ClipOverrides>& Overrides() const { return mOverrides; }
    void SetOverrides(std::shared_ptr<ClipOverrides> overrides);
    float Speed() const { return mSpeed; }
    void SetSpeed(float speed);

    std::span<const AnimatorParameter> Parameters() const;
    bool HasParameter(std::string_view name) const;
    bool HasParameter(std::string_view name, AnimatorParameter::Type type) const;
    /// A trigger stays set until a transition uses it.
    void SetTrigger(const std::string& name) { SetFloat(name, 1); }
    void ResetTrigger(std::string_view name) { SetFloat(name, 0); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetInt(std::string_view name, int value) { SetFloat(name, float(value)); }
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    int GetInt(std::string_view name) const { return int(GetFloat(name)); }
    float GetFloat(std::string_view name) const;

    /// Jumps to the state in each layer that has it; `progress` runs from 0 to 1.
    void Play(std::string_view state, float progress = 0, float fadeSeconds = 0);
    /// Takes the other's states and their progress, so that a piece added later moves in step.
    void CatchUpWith(const Animator& leader);

    /// Empty until the animator has first run.
    std::string_view StateName(std::size_t layer = 0) const;

    /// This animator's copies of the behaviours of all states.
    template <class T>
    std::vector<T*> GetBehaviours()
    {
        Prepare();
        std::vector<T*> found;
        for (const Behaviour& behaviour : mBehaviours) {
            if (T* match = dynamic_cast<T*>(behaviour.instance.get()))
                found.push_back(match);
        }
        return found;
    }

    void OnFieldsChanged() override { Wake(); }

private:
    struct Jump {
        std::size_t state = 0;
        double progress = 0;
        float fadeSeconds = 0;
    };
    struct Machine {
        const AnimatorState* state = nullptr;
        std::optional<Jump> requested = Jump{};
        Playhead playhead;
        Pose::Snapshot fadingFrom;
        float fadeSeconds = 0;
        float fadeLeft = 0;
    };
    struct Behaviour {
        const AnimatorState* state;
        std::shared_ptr<StateBehaviour> instance;
    };
    struct BehaviourCall {
        std::shared_ptr<StateBehaviour> behaviour;
        void (StateBehaviour::*hook)(Animator&);
    };

    void OnDisable() override;
    bool Animate(float seconds) override;

    void Prepare();
    Asset<AnimationClip> ClipOf(const AnimatorState& state) const;
    void RefreshClips();
    const AnimatorTransition* FindTransition(const AnimatorLayer& layer, const Machine& machine) const;
    /// Says whether any layer entered a state.
    bool ChangeStates(std::vector<BehaviourCall>& calls);
    void Enter(Machine& machine, const AnimatorState& state, const Jump& jump, std::vector<BehaviourCall>& calls);
    void ShowPose();
    bool IsMoving(const Machine& machine, const AnimatorLayer& layer) const;

    Asset<AnimatorController> mController;
    float mSpeed = 1;

    std::shared_ptr<ClipOverrides> mOverrides;
    std::vector<float> mValues;
    std::vector<Machine> mMachines;
    std::vector<Behaviour> mBehaviours;
    Pose mPose;

    BOOST_DESCRIBE_CLASS(Animator, (Animated), (SetTrigger), (), (mController, mSpeed))
};

} // namespace engine
