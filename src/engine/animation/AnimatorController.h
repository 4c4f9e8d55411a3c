#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/StateBehaviour.h"

namespace engine {

struct AnimatorParameter {
    enum class Type { Trigger, Bool, Int, Float };

    std::string name;
    Type type = Type::Trigger;
    float initial = 0;
};

struct AnimatorTransition {
    struct Condition {
        enum class Test { Equal, NotEqual, Less, Greater };

        std::size_t parameter = 0;
        Test test = Test::NotEqual;
        float operand = 0;

        bool Holds(float value) const;
    };

    std::size_t to = 0;
    std::vector<Condition> conditions;
    /// How much of the clip must have played; 1 is all of it, once.
    float exitTime = 0;
    float fadeSeconds = 0;
};

struct AnimatorState {
    std::string name;
    Asset<AnimationClip> clip;
    /// The name under which `ClipOverrides` replaces the clip.
    std::string slot;
    float speed = 1;
    /// A parameter from 0 to 1 that places the clip in time, which then does not run by itself.
    std::optional<std::size_t> timeParameter;
    /// A parameter from 0 to 1 that shifts the pose of a looping clip.
    std::optional<std::size_t> offsetParameter;
    std::vector<AnimatorTransition> transitions;
    std::vector<StateBehaviour::Maker> behaviours;
};

/// One state machine. It starts in its first state.
struct AnimatorLayer {
    std::vector<AnimatorState> states;
    /// Tried from every state, before that state's own.
    std::vector<AnimatorTransition> anyState;

    std::optional<std::size_t> FindState(std::string_view name) const;
};

/// The state machines of an `Animator`; later layers override earlier ones. docs/animation.md shows how to write one.
struct AnimatorController : NamedAsset {
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;

    std::optional<std::size_t> FindParameter(std::string_view name) const;
};
BOOST_DESCRIBE_STRUCT(AnimatorController, (), ())

template <>
struct Codec<AnimatorController> {
    static void Read(const Value& value, AnimatorController& controller, ReadContext& context);
};

} // namespace engine
