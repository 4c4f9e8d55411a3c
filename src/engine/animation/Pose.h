#pragma once

#include "engine/animation/AnimationClip.h"

namespace engine {

/// The properties that clips drive under one object. Each frame: `Begin`, add the clips, `Write`. A property's rest
/// value is what it held when a clip took it over, and it gets that back when none drives it any more.
class Pose {
public:
    /// The channel of each of a clip's tracks; `kUnbound` where the object or component is missing.
    using Binding = std::vector<int>;
    static constexpr int kUnbound = -1;

    /// What some channels showed at one moment, to fade from.
    struct Held {
        int channel;
        std::uint8_t axes;
        Vec4 value;
    };
    using Snapshot = std::vector<Held>;

    Binding Bind(SceneObject& root, const AnimationClip& clip);

    void Begin();
    void Add(const AnimationClip& clip, const Binding& binding, float time);
    /// Records the present value of a channel, unless the snapshot has it.
    void Hold(int channel, Snapshot& snapshot) const;
    /// Moves the held channels towards the snapshot, all the way at weight 1.
    void BlendTowards(const Snapshot& snapshot, float weight);
    void Write();

private:
    struct Channel {
        Ref<SceneObject> object;
        Ref<Component> component;
        AnimatedProperty property;
        /// A rotation is kept as a quaternion.
        Vec4 rest{};
        Vec4 value{};
        /// The axes driven in this frame, and in the one before.
        std::uint8_t axes = 0;
        std::uint8_t writtenAxes = 0;

        bool IsAlive() const { return object && (component || !property.component); }
        void Drive(std::uint8_t drivenAxes);
        Vec4 Get() const;
        void Set(const Vec4& shown) const;
    };

    std::vector<Channel> mChannels;
};

} // namespace engine
