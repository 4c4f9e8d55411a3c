#pragma once

#include "backend/storage/Database.h"
#include "protocol/records/Manifest.h"

namespace backend {

/// Until the operator says otherwise: no maintenance, no kill switch, and one folder for every app version.
protocol::ActiveFolderContainer ManifestOf(Transaction& db);
void SetManifest(Transaction& db, const protocol::ActiveFolderContainer& manifest);

bool IsVersionKilled(Transaction& db, const std::string& appVersion);

} // namespace backend
