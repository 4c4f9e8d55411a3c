/*
 * Converts a list of bundle entries from and to JSON, and finds an entry's type by its name.
 */
#include "game/content/manifest/BFM_GlobalManifest.h"

#include "game/content/catalogues/FirstWith.h"

namespace game {

REGISTER_ASSET(BFM_GlobalManifest)

BFM_GlobalManifest::BFM_GlobalManifest(std::string_view json)
    : IncludedBundles(FromJson<std::vector<BF_BundleManifestItem>>(json))
{}

std::string BFM_GlobalManifest::Encode() const
{
    return ToJson(IncludedBundles);
}

BFM_Enums::BundleType BFM_GlobalManifest::getBundleTypeByName(std::string_view bundleName) const
{
    // A null result means no match. Names are not checked for duplicates when the list is read.
    const BF_BundleManifestItem* item = FirstWith(IncludedBundles, &BF_BundleManifestItem::Name, bundleName);
    return item ? item->BundleType : BFM_Enums::BundleType::Undefined;
}

} // namespace game
