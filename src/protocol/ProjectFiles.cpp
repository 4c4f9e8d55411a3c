/*
 * Finds project files by climbing from the program's folder.
 */
#include "protocol/ProjectFiles.h"

#include "engine/core/Files.h"

namespace protocol {

std::filesystem::path FindProjectFile(const std::filesystem::path& relativePath)
{
    // Stops at the root, which is its own parent and would repeat forever.
    for (auto folder = engine::ProgramFolder(); folder.has_relative_path(); folder = folder.parent_path()) {
        if (std::filesystem::exists(folder / relativePath))
            return folder / relativePath;
    }
    return relativePath;
}

} // namespace protocol
