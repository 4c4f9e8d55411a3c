#pragma once

#include "engine/content/NamesInCode.h"
#include "tools/pack/Faults.h"

#include <filesystem>
#include <vector>

namespace tools {

struct PackOptions {
    /// Read as one tree. The bundles.yaml of a later folder overrides that of an earlier one.
    std::vector<std::filesystem::path> sources;
    std::filesystem::path output;
    std::filesystem::path cache;
    /// The names that the code asks the content for; by default the program's own.
    std::vector<engine::NamesInCode> namesInCode = engine::DeclaredNames();
};

struct PackReport {
    /// With any, the output is left as it was.
    Faults faults;
    int assets = 0;
    /// The source files that the cache did not have.
    int imported = 0;
    /// The source files that no importer takes.
    int ignored = 0;
    std::int64_t builtInBytes = 0;
    std::int64_t downloadableBytes = 0;
};

/// Imports and checks the sources, and writes the built-in bundle, the downloadable ones and their index. Throws when
/// a folder cannot be read or written.
PackReport Pack(const PackOptions& options);

} // namespace tools
