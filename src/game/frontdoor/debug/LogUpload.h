#pragma once

#include "game/Prelude.h"

namespace game {

/// Sends the log files with the busy indicator over `cover`, and shows the name to put in a bug report.
void UploadLogsAndTell(SceneObject& cover);

} // namespace game
