#pragma once

#include "game/content/manifest/BF_BundleManifestItem.h"
#include "game/server/errors/RestResponseError.h"
#include "game/ui/navigation/NavigationNode.h"
#include "protocol/BFM_Enums.h"

namespace game {

/// A request to open the error scene: which screen, and what that screen needs.
struct ErrorDisplay {
    explicit ErrorDisplay(BFM_Enums::ErrorDisplayType type, Nullable<RestResponseError> rre = {})
        : errorDisplayType(type), restResponseError(std::move(rre))
    {}

    /// One line for the log.
    std::string LogTheError() const;

    BFM_Enums::ErrorDisplayType errorDisplayType;
    /// When not empty, these two replace the screen's own.
    std::string customErrorHeader;
    std::string customErrorMessage;
    Nullable<RestResponseError> restResponseError;
    /// The content that the failed screen needs.
    std::vector<BF_BundleManifestItem> requiredBundles;
    /// Where the player was, filled in by navigation. The node has no name when that was the start scene.
    NavigationNode previousNavigationNode;
    std::optional<NodeData> previousNavigationData;
};

} // namespace game
