#pragma once

#include "engine/content/ContentReader.h"

namespace engine {

/// A check of every asset of one type that only the packer runs, so it may load whatever else it must compare with. It
/// reports through the reader's `Fail` and `Mention`.
using ContentRule = void (*)(const AssetData& data, ContentReader& reader);

bool RegisterContentRule(std::string_view type, ContentRule rule);

/// Throws `DataError` with every fault found.
void CheckContentRules(AssetLibrary& library, std::string_view key);

/// A file for the backend that the packer derives from an asset, where that asset is among the sources.
struct ContentExport {
    std::string_view sourceKey;
    /// Within the packer's output.
    std::string_view file;
    std::string (*make)(AssetLibrary& library);
};

bool RegisterContentExport(ContentExport wanted);
std::span<const ContentExport> ContentExports();

} // namespace engine

#define REGISTER_CONTENT_RULE(Class, rule)                                                                             \
    [[maybe_unused]] static const bool kRuleOf##Class = ::engine::RegisterContentRule(#Class, rule);
