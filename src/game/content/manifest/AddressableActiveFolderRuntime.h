#pragma once

#include <string>

namespace game::ZRCustom {

struct AddressableActiveFolderRuntime {
    /// The address of this version's downloadable content. It is never cleared.
    static inline std::string Path;
};

} // namespace game::ZRCustom
