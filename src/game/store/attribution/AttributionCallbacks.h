#pragma once

#include "game/app/BFManager.h"

namespace game {

/// Hears the install-attribution service's answers.
class AttributionCallbacks final : public BFManager<AttributionCallbacks> {};

} // namespace game
