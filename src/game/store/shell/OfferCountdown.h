#pragma once

#include "game/Prelude.h"

namespace engine {
class Text;
}

namespace game {

/// Shows the time left until an offer ends, in red for the last hour. It is over once the label says "Expired".
Sequence OfferCountdown(Ref<Text> label, DateTime end, std::string (*describe)(DateTime end));

} // namespace game
