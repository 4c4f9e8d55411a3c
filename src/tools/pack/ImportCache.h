#pragma once

#include "engine/content/AssetLibrary.h"
#include "tools/pack/Importer.h"

#include <atomic>

namespace tools {

/// Keeps what importers made, by a hash of what they read. Threads and whole packers may share one folder.
class ImportCache {
public:
    explicit ImportCache(std::filesystem::path folder) : mFolder(std::move(folder)) {}

    /// The assets of a source file, imported only when they are not kept already.
    std::vector<engine::AssetData> Import(const Importer& importer, const SourceFile& source);
    int ImportCount() const { return mImportCount; }

private:
    std::filesystem::path mFolder;
    std::atomic<int> mImportCount = 0;
};

} // namespace tools
