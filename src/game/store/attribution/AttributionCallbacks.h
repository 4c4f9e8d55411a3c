#pragma once

#include "game/app/BFManager.h"

namespace game {

/// Where the install-attribution service would deliver its answers, of which the game wants none.
class AttributionCallbacks final : public BFManager<AttributionCallbacks> {};
BOOST_DESCRIBE_STRUCT(AttributionCallbacks, (Component), ())

} // namespace game
