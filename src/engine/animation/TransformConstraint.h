#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Gives its object the world position, rotation and scale of another, after the frame's animators: a hat's bone on
/// the head's. Constraints run in the order they were enabled, so add them to parents first.
class TransformConstraint final : public Component {
public:
    OptionalRef<SceneObject> mSource;

    void Apply();

private:
    void OnEnable() override;
    void OnDisable() override;

    const SceneObject* mAppliedSource = nullptr;
    std::uint32_t mSourceVersion = 0;
    std::uint32_t mOwnVersion = 0;
};
BOOST_DESCRIBE_STRUCT(TransformConstraint, (Component), (mSource))

} // namespace engine
