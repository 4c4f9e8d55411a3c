#include "backend/content/Manifest.h"

#include "engine/core/Strings.h"

namespace backend {
namespace {

const std::string kManifestState = "manifest";

} // namespace

protocol::ActiveFolderContainer ManifestOf(Transaction& db)
{
    const protocol::ActiveFolderContainer initial{.activeFolders = {{0, 999, "v1"}}};
    return db.State<protocol::ActiveFolderContainer>(kManifestState).value_or(initial);
}

void SetManifest(Transaction& db, const protocol::ActiveFolderContainer& manifest)
{
    db.SetState(kManifestState, manifest);
}

bool IsVersionKilled(Transaction& db, const std::string& appVersion)
{
    // The game compares its version rounded to hundredths. This must never be the stricter of the two.
    constexpr double kRounding = 0.0051;
    const std::optional<double> version = engine::ParseReal(appVersion);
    return version && *version + kRounding < ManifestOf(db).oldestAllowedVersion;
}

} // namespace backend
