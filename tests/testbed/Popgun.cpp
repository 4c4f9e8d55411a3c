#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Ui.h"
#include "game/Prelude.h"

namespace engine {
namespace {

/// A ball that crosses the whole gallery in a few fixed steps.
class Cork final : public Component, public ContactListener {
public:
    float mUnitsPerSecond = 400;

    Event<> OnHit;

private:
    void OnFixedUpdate() override
    {
        Object().SetPosition(Object().Position() + Object().Forward() * mUnitsPerSecond * Time::Delta());
    }

    void OnTriggerEnter(const Contact&) override
    {
        OnHit.Raise();
        Destroy(Object());
    }
};
BOOST_DESCRIBE_STRUCT(Cork, (Component), (mUnitsPerSecond))
REGISTER_COMPONENT(Cork)

/// Fires corks straight at a target, and shows how many hit.
class Popgun final : public Component {
public:
    Ref<Cork> mCork;
    Ref<SceneObject> mTarget;
    Ref<Text> mTally;

    void Fire()
    {
        const Vec3 muzzle = Object().Position();
        const Ref<Cork> cork = Instantiate(mCork, muzzle, LookRotation(mTarget->Position() - muzzle));
        cork->OnHit.Add(this, [this] { mTally->SetText(std::to_string(++mHits)); });
        Destroy(cork->Object(), 1);
    }

private:
    int mHits = 0;
};
BOOST_DESCRIBE_STRUCT(Popgun, (Component), (mCork, mTarget, mTally, Fire))
REGISTER_COMPONENT(Popgun)

} // namespace
} // namespace engine
