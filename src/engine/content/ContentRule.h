#pragma once

#include "engine/content/ContentReader.h"

namespace engine {

/// A check of every asset of one type that only the packer runs, so it may load whatever else it must compare with. It
/// reports through the reader's `Fail` and `Mention`.
using ContentRule = void (*)(const AssetData& data, ContentReader& reader);

bool RegisterContentRule(std::string_view type, ContentRule rule);

/// Throws `DataError` with every fault found.
void CheckContentRules(AssetLibrary& library, std::string_view key);

} // namespace engine

#define REGISTER_CONTENT_RULE(Class, rule)                                                                             \
    [[maybe_unused]] static const bool kRuleOf##Class = ::engine::RegisterContentRule(#Class, rule);
