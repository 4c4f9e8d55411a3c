#pragma once

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "game/Prelude.h"

namespace game {

/// Sets an animator's trigger whenever anything touches this object.
class AnimationTriggerOnCollision final : public Component, public ContactListener {
public:
    /// The animator of this object, unless it is set.
    OptionalRef<Animator> mAnimator;
    std::string mTriggerName = "Hit";

private:
    void OnCreate() override;
    void OnTriggerEnter(const Contact&) override { Fire(); }
    void OnCollisionEnter(const Contact&) override { Fire(); }

    void Fire();
};
BOOST_DESCRIBE_STRUCT(AnimationTriggerOnCollision, (Component), (mAnimator, mTriggerName))

} // namespace game
