#pragma once

#include "game/content/manifest/BF_BundleManifestItem.h"

namespace game {

struct BFM_GlobalManifest {
    BFM_GlobalManifest() = default;
    /// From a JSON array of entries. Throws `DataError` when it is none.
    explicit BFM_GlobalManifest(std::string_view json);

    std::string Encode() const;
    /// `Undefined` when no entry has exactly that name.
    BFM_Enums::BundleType getBundleTypeByName(std::string_view bundleName) const;

    std::vector<BF_BundleManifestItem> IncludedBundles;
};
BOOST_DESCRIBE_STRUCT(BFM_GlobalManifest, (), (IncludedBundles))

} // namespace game
