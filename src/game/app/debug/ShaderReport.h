#pragma once

#include "engine/render/RenderSystem.h"
#include "game/Prelude.h"

namespace game {

/// Watches the loaded shaders for new names, and for names that are loaded more than once.
class ShaderReport {
public:
    /// What is new since the last call, followed by the whole list; nothing when nothing is new.
    std::optional<std::string> Update(const std::vector<LoadedShader>& shaders);

private:
    std::set<std::string> shaderNames;
    std::set<std::string> duplicatedShaderNames;
};

} // namespace game
