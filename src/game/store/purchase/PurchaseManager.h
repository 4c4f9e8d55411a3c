#pragma once

#include "game/app/BFManager.h"

namespace game {

/// Runs purchases with the platform's store and the game server.
class PurchaseManager final : public BFManager<PurchaseManager> {
public:
    void ControlledStart() {}
};

} // namespace game
