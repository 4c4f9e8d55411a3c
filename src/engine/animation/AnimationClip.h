#pragma once

#include "engine/animation/Easing.h"
#include "engine/scene/ComponentType.h"

namespace engine {

/// Something about an object that a clip can drive.
struct AnimatedProperty {
    enum class Kind : std::uint8_t { Position, Rotation, Scale, Active, Enabled, Numbers, Flag };

    Kind kind = Kind::Position;
    /// The floats in its value; a flag has one.
    int width = 3;
    const ComponentType* component = nullptr;
    const FieldType* field = nullptr;

    bool IsSwitch() const { return kind == Kind::Active || kind == Kind::Enabled || kind == Kind::Flag; }
    bool operator==(const AnimatedProperty&) const = default;
};

/// The keys of one property, or of one axis of it.
struct AnimationTrack {
    struct Key {
        float time;
        /// How the value gets here from the key before.
        Ease ease;
        Vec4 value;
    };

    /// Empty for the animated object itself.
    std::string path;
    AnimatedProperty property;
    /// One bit for each axis that the keys set.
    std::uint8_t axes = 0;
    /// Goes on top of the rest pose and the layers below, where otherwise it replaces them.
    bool relative = false;
    std::vector<Key> keys;

    Vec4 Sample(float time) const;
};

/// An operation that a clip calls as it passes a time.
struct AnimationEvent {
    float time = 0;
    const ComponentType* component = nullptr;
    const OperationType* operation = nullptr;
    Value argument;

    /// Calls the nearest such component on the object or above it, else the first below it, else nothing.
    void Send(SceneObject& object) const;
};

/// Keyframes for an object and its descendants. docs/animation.md shows how to write one.
struct AnimationClip : NamedAsset {
    /// In seconds.
    float length = 0;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    /// In order of time.
    std::vector<AnimationEvent> events;
};
BOOST_DESCRIBE_STRUCT(AnimationClip, (), (length, loop))

template <>
struct Codec<AnimationClip> {
    static void Read(const Value& value, AnimationClip& clip, ReadContext& context);
};

} // namespace engine
