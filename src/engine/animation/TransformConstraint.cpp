/*
 * Copies world transforms from source objects to constrained ones, once per frame in the
 * constraints phase. Enabled constraints list themselves with one system per world, which applies
 * them in list order. Version numbers of both objects let a constraint skip the copy while neither
 * has changed.
 */
#include "engine/animation/TransformConstraint.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

class ConstraintSystem final : public Tracked {
public:
    explicit ConstraintSystem(World& world) { world.On(FramePhase::Constraints).Add(this, &ConstraintSystem::Update); }

    std::vector<TransformConstraint*> constraints;

private:
    void Update()
    {
        for (TransformConstraint* constraint : constraints)
            constraint->Apply();
    }
};

void CopyWorldTransform(const SceneObject& source, SceneObject& object)
{
    const SceneObject* parent = object.Parent();
    // Down a chain of constrained bones the parents already agree, and nothing needs to be inverted.
    if (parent && source.Parent() && parent->WorldMatrix() == source.Parent()->WorldMatrix()) {
        object.SetLocalPosition(source.LocalPosition());
        object.SetLocalRotation(source.LocalRotation());
        object.SetLocalScale(source.LocalScale());
        return;
    }
    object.SetPosition(source.Position());
    object.SetRotation(source.Rotation());
    // The local scale is the wanted world scale divided by the parent's: 2 under a parent of 4
    // gives 0.5. If the parent is flat on some axis there is nothing to divide by, and the scale
    // stays as it was.
    const Vec3 inherited = parent ? parent->WorldScale() : Vec3(1);
    if (inherited.x * inherited.y * inherited.z != 0)
        object.SetLocalScale(source.WorldScale() / inherited);
}

} // namespace

REGISTER_COMPONENT(TransformConstraint)

void TransformConstraint::Apply()
{
    const SceneObject* source = mSource;
    if (!source)
        return;
    // The object's own version counts too, so a change made to it from elsewhere is overwritten
    // again.
    if (source == mAppliedSource && source->TransformVersion() == mSourceVersion &&
        Object().TransformVersion() == mOwnVersion)
        return;
    CopyWorldTransform(*source, Object());
    mAppliedSource = source;
    mSourceVersion = source->TransformVersion();
    // Read after the copy, which itself moves the object; an earlier number would differ next
    // frame and force another copy.
    mOwnVersion = Object().TransformVersion();
}

void TransformConstraint::OnEnable()
{
    Object().GetWorld().Get<ConstraintSystem>().constraints.push_back(this);
}

void TransformConstraint::OnDisable()
{
    std::erase(Object().GetWorld().Get<ConstraintSystem>().constraints, this);
}

} // namespace engine
