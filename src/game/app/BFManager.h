#pragma once

#include "game/Prelude.h"

namespace game {

/// The base of a service with one live instance, where `T` is the subclass. The first instance registers itself and
/// outlives scene loads; a later one destroys its whole object. A subclass that overrides `OnCreate` or `OnDestroy`
/// calls this class's, and names `Component` as its base in its description.
template <class T, class Base = Component>
class BFManager : public Base {
public:
    /// Empty before the first instance is created and after it is destroyed.
    static Ref<T> Instance() { return instance; }

protected:
    void OnCreate() override { Register(true); }

    void OnDestroy() override
    {
        Base::OnDestroy();
        if (IsRegistered())
            instance = nullptr;
    }

    /// False for a duplicate, which lingers until the end of the frame and should set nothing up.
    bool IsRegistered() const { return instance.Identity() == this; }

    void Register(bool keepAcrossScenes)
    {
        if (instance) {
            Destroy(this->Object());
            return;
        }
        instance = static_cast<T*>(this);
        if (keepAcrossScenes)
            this->Object().GetWorld().KeepAcrossScenes(this->Object());
    }

    static inline Ref<T> instance;
};

} // namespace game
