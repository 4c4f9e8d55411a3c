#pragma once

#include "game/Prelude.h"

namespace game {

class ShaderUtility {
public:
    /// Binds the materials below `course` to the loaded shaders, and warns of those that have none. With
    /// `editorOnlyFix` it only reports the loaded shaders, and only in a debug log.
    static void FixShaders(SceneObject* course, bool editorOnlyFix = true);
    static Sequence FixShaderAfterDelay(Ref<SceneObject> course, bool editorOnlyFix, int aEditorFrameDelay);
};

} // namespace game
