#pragma once

#include "engine/net/shared/NetworkComponent.h"
#include "game/app/BFManager.h"

namespace game {

/// A manager that the peers of a session share. Its description names `NetworkComponent` as its base.
template <class T>
class BFManagerNetwork : public BFManager<T, NetworkComponent> {
protected:
    void OnCreate() override { Init(true); }

    /// A subclass that belongs to its scene overrides this and passes false on.
    virtual void Init(bool keep) { this->Register(keep); }
};

} // namespace game
