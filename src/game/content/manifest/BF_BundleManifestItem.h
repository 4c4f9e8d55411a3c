#pragma once

#include "game/Prelude.h"
#include "protocol/BFM_Enums.h"

namespace game {

/// One bundle, as the download error screens list it. `FromJson` reads one.
struct BF_BundleManifestItem {
    std::string Name;
    /// For display. A download is always checked against the content index, whatever this holds.
    std::uint32_t CRC = 0;
    BFM_Enums::BundleType BundleType = BFM_Enums::BundleType::Data;
    BFM_Enums::BundleCategory BundleCategory = BFM_Enums::BundleCategory::Data;
    BFM_Enums::BundleScope BundleScope = BFM_Enums::BundleScope::Application;
    std::string BundleHash;

    std::string Encode() const;
};
BOOST_DESCRIBE_STRUCT(BF_BundleManifestItem, (), (Name, CRC, BundleType, BundleCategory, BundleScope, BundleHash))

struct BF_AssetBundleResponse {
    bool wasDownloaded = false;
    /// The bundle that was asked for or, after a failed load, the key.
    std::string bundleName;
};

} // namespace game
