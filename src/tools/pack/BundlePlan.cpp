/*
 * Decides which bundle a key belongs to by scoring the key against each list of places and keeping
 * the highest score. The built-in list is scored first, and the fallback bundle gets what no list
 * names.
 */
#include "tools/pack/BundlePlan.h"

#include "engine/content/KeyDirectory.h"

namespace tools {
namespace {

/// 0 when no place names the key.
std::size_t Exactness(std::string_view key, const std::vector<std::string>& places)
{
    std::size_t best = 0;
    for (const std::string& place : places) {
        if (key == place || engine::KeyDirectory::LastPart(key) == place)
            return key.size();
        // For "art/icons/coin", the place "art" scores 3 and "art/ic*" scores 7, star included, so
        // the longer start wins.
        if (key.starts_with(place.ends_with('*') ? place.substr(0, place.size() - 1) : place + '/'))
            best = std::max(best, place.size());
    }
    return best;
}

} // namespace

std::string BundlePlan::BundleOf(std::string_view key) const
{
    std::size_t best = Exactness(key, builtIn);
    std::string chosen = best > 0 ? "" : otherwise;
    for (const auto& [name, bundle] : bundles) {
        // Only a higher score replaces the choice, so a tie stays with the built-in list, or else
        // with the bundle whose name sorts first.
        if (const std::size_t exactness = Exactness(key, bundle.holds); exactness > best) {
            best = exactness;
            chosen = name;
        }
    }
    return chosen;
}

bool IsUnder(std::string_view path, const std::vector<std::string>& folders)
{
    return std::ranges::any_of(folders, [path](const std::string& folder) { return path.starts_with(folder + '/'); });
}

} // namespace tools
