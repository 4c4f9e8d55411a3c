#pragma once

#include "tools/pack/Importer.h"

namespace tools {

/// Films a storyboard, for videos that the game downloads by their address. Its one asset's payload is an MP4 file.
class WebVideoImporter final : public Importer {
public:
    static constexpr std::string_view kEnding = ".video.yaml";

    /// The storyboard names its pictures and its tune by their paths below this folder.
    explicit WebVideoImporter(std::filesystem::path sourceFolder) : mSourceFolder(std::move(sourceFolder)) {}

    std::vector<ImportedAsset> Import(const SourceFile& source) const override;
    std::vector<std::filesystem::path> AlsoReads(const SourceFile& source) const override;

private:
    std::filesystem::path mSourceFolder;
};

} // namespace tools
