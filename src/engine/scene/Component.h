#pragma once

#include "engine/core/Event.h"
#include "engine/core/Sequence.h"
#include "engine/scene/SceneObject.h"

namespace engine {

struct ComponentType;

/// A behaviour on a scene object. A subclass lists what content may set or call in a `BOOST_DESCRIBE_STRUCT` after the
/// class, and says `REGISTER_COMPONENT` in its source file.
class Component : public Tracked {
public:
    SceneObject& Object() const { return *mObject; }
    const std::string& Name() const { return mObject->Name(); }
    /// Null for a class that is not registered.
    const ComponentType* Type() const;

    bool IsEnabled() const { return mEnabled; }
    void SetEnabled(bool enabled);
    /// Between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return mRunning; }

    template <class T>
    Ref<T> GetComponent() const
    {
        return mObject->GetComponent<T>();
    }

    /// Runs the sequence up to its first wait. On an inactive object it is not started.
    SequenceHandle StartSequence(Sequence sequence);
    void StopAllSequences();

    /// Calls a method of this component, or a lambda, after game seconds, even if the object is inactive by then.
    template <class F>
    void CallAfter(double seconds, F function)
    {
        Scheduler::Current().CallAfter(seconds, Own(std::move(function)));
    }
    template <class T>
    void CancelCall(void (T::*method)())
    {
        Scheduler::Current().CancelCall(Own(method));
    }
    template <class T>
    bool IsCallPending(void (T::*method)())
    {
        return Scheduler::Current().IsCallPending(Own(method));
    }
    void CancelCalls() { Scheduler::Current().CancelCalls(this); }

    /// Called once content has set the fields of the whole file. Throw `DataError` to refuse them.
    virtual void Validate() const {}
    /// Called after an animation has written to described fields directly.
    virtual void OnFieldsChanged() {}

protected:
    /// Once, when the object is first active, even if this component is disabled. Every `OnCreate` of a new subtree
    /// runs before its first `OnEnable`.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update in which the component is enabled.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only if `OnCreate` ran. References to the dying objects still work here.
    virtual void OnDestroy() {}
    /// The object, or one of its ancestors, got another parent.
    virtual void OnParentChanged() {}
    /// A direct child was added, removed, moved among its siblings, activated or deactivated.
    virtual void OnChildrenChanged() {}

private:
    friend class SceneObject;
    friend class World;

    enum UpdateKind : std::uint8_t { kFixed, kFrame, kLate, kUpdateKinds };

    // A component that does not override one of these is never asked again, so idle objects cost nothing.
    virtual void OnFixedUpdate() { mWanted[kFixed] = false; }
    virtual void OnUpdate() { mWanted[kFrame] = false; }
    virtual void OnLateUpdate() { mWanted[kLate] = false; }

    template <class T>
    Callback<> Own(void (T::*method)())
    {
        return {static_cast<T*>(this), method};
    }
    template <class F>
    Callback<> Own(F function)
    {
        return {this, std::move(function)};
    }

    void Create();
    /// Runs `OnEnable` or `OnDisable` if the state calls for it.
    void Refresh();
    void Retire();
    /// Calls a hook, logging what it throws.
    void Run(void (Component::*hook)());

    SceneObject* mObject = nullptr;
    bool mEnabled = true;
    bool mCreated = false;
    bool mRunning = false;
    bool mStarted = false;
    bool mDoomed = false;
    bool mRetired = false;
    bool mHasSequences = false;
    std::array<bool, kUpdateKinds> mWanted{true, true, true};
    std::array<bool, kUpdateKinds> mListed{};
};
BOOST_DESCRIBE_STRUCT(Component, (), ())

} // namespace engine
