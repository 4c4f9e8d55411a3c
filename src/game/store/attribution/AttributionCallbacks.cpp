/*
 * Registers the component, which adds no behaviour of its own.
 */
#include "game/store/attribution/AttributionCallbacks.h"

namespace game {

REGISTER_COMPONENT(AttributionCallbacks)

} // namespace game
