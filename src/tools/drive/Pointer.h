#pragma once

#include "engine/device/Input.h"
#include "tools/drive/Driver.h"

namespace tools {

/// Posts an event as the window would, and runs frames until the game has had it.
void Send(Driver& driver, InputEvent event);
void TapAt(Driver& driver, Vec2 pixel);

} // namespace tools
