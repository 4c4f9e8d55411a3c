/*
 * Keeps the content rules and exports that register themselves, and runs all the rules for an
 * asset's type against it.
 */
#include "engine/content/ContentRule.h"

namespace engine {
namespace {

std::multimap<std::string_view, ContentRule>& Rules()
{
    // Built on first use, so registration works during static initialization. The type names are
    // views and must outlive the map.
    static std::multimap<std::string_view, ContentRule> rules;
    return rules;
}

std::vector<ContentExport>& Exports()
{
    static std::vector<ContentExport> exports;
    return exports;
}

} // namespace

bool RegisterContentExport(ContentExport wanted)
{
    Exports().push_back(wanted);
    return true;
}

std::span<const ContentExport> ContentExports()
{
    return Exports();
}

bool RegisterContentRule(std::string_view type, ContentRule rule)
{
    Rules().emplace(type, rule);
    return true;
}

void CheckContentRules(AssetLibrary& library, std::string_view key)
{
    const std::shared_ptr<const AssetData> data = library.Data(key);
    ContentReader reader(library, data->file);
    // The rules share one reader, so faults reported through Fail by several of them arrive in a
    // single DataError.
    for (auto [rule, end] = Rules().equal_range(data->type); rule != end; ++rule)
        rule->second(*data, reader);
    reader.ThrowIfFailed();
}

} // namespace engine
