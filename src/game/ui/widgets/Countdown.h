#pragma once

#include "game/Prelude.h"

namespace engine {
class Text;
}

namespace game {

/// Shows the time until a deadline on the server's clock, as the one argument of a string, and ends once it has passed.
Sequence CountDown(Ref<Text> label, std::string key, DateTime deadline);

} // namespace game
