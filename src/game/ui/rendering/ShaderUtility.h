#pragma once

#include "game/Prelude.h"

namespace game {

class ShaderUtility {
public:
    /// Reports the loaded shaders in a debug log. Without `editorOnlyFix` it also warns of the materials below `course`
    /// that name a shader which the engine lacks. Shaders are part of the engine, so none ever needs binding anew.
    static void FixShaders(SceneObject* course, bool editorOnlyFix = true);
    static Sequence FixShaderAfterDelay(Ref<SceneObject> course, bool editorOnlyFix, int aEditorFrameDelay);
};

} // namespace game
