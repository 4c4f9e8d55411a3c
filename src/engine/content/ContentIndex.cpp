/*
 * Checks that a bundle's entry has a usable name and size, and looks bundles up by name, with null
 * for an unknown one.
 */
#include "engine/content/ContentIndex.h"

namespace engine {

void BundleInfo::Validate() const
{
    // Takes an unsigned char because std::isalnum is undefined for negative values.
    const auto isPlain = [](unsigned char letter) { return std::isalnum(letter) || letter == '-' || letter == '_'; };
    if (name.empty() || !std::ranges::all_of(name, isPlain))
        throw DataError(fmt::format("'{}' is no name for a bundle", name));
    if (size <= 0)
        throw DataError(fmt::format("the bundle '{}' has no size", name));
}

const BundleInfo* ContentIndex::Find(std::string_view name) const
{
    const auto found = std::ranges::find(bundles, name, &BundleInfo::name);
    return found != bundles.end() ? &*found : nullptr;
}

} // namespace engine
