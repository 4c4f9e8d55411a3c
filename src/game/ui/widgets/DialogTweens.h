#pragma once

#include "engine/animation/Tween.h"
#include "game/Prelude.h"

namespace game {

/// How popups and modal menus come and go. Growing also activates the dialog.
Tween GrowDialog(SceneObject& dialog, float fromScale);
Tween ShrinkDialog(SceneObject& dialog);

} // namespace game
