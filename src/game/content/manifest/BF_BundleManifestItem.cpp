/*
 * Writes one bundle entry as JSON, using its described fields.
 */
#include "game/content/manifest/BF_BundleManifestItem.h"

namespace game {

std::string BF_BundleManifestItem::Encode() const
{
    return ToJson(*this);
}

} // namespace game
