#pragma once

#include "game/Prelude.h"

namespace game {

class GeneralFunctions {
public:
    /// Depth-first, inactive objects included. With no name: everything below `fromObject`. With one: every object
    /// whose name contains it, `fromObject` too.
    static std::vector<Ref<SceneObject>> GetAllChildObjects(SceneObject& fromObject, std::string_view withName = {});
    static bool StringContains(std::string_view str, std::string_view sub) { return str.find(sub) != str.npos; }
};

} // namespace game
