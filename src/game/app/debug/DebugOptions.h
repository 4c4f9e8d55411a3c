#pragma once

#include "game/Prelude.h"

namespace game {

/// A developer's switches, as a data asset. `GameManager` keeps a copy.
struct DebugOptions {
    /// Unlocks the debug options in the settings dialogs. Never log it.
    static const std::string& DEBUG_PASSWORD();

    bool UseEditorQuickstart = false;
    bool UseDebugUser = false;
    std::string DebugUserPlayerID;
    std::string DebugUserAuthToken;
    bool UseLobbyOverrideBracket = false;
    int EditorOnlyLobbyOverrideBracket = -1;
    bool useOverrideDeviceQuality = false;
    int levelOverride = -1;
    int powerupOverride = -1;
    bool showGameplayScores = false;
    /// Empties the download cache at start-up.
    bool ClearAssetCache = false;
    /// Takes the content from `DevOverridePath` in place of the content server.
    bool UseDevOverridePath = false;
    std::string DevOverridePath;
    /// Takes `DevActiveFolderOverrridePath` as the JSON of the version manifest.
    bool UseDevOverrideActiveFolder = false;
    std::string DevActiveFolderOverrridePath = "active";
    bool MakeLocalBundleBuild = false;
    /// Sends analytics and attribution events from a build that is not for players.
    bool SendAnalyticsOverride = false;
    bool UseLocalizationOverride = false;
    bool UseLocalizationTesting = false;
    AssetKey LocalizationOverride;
    bool ForceAdsDisable = false;
};
BOOST_DESCRIBE_STRUCT(DebugOptions, (),
                      (UseEditorQuickstart, UseDebugUser, DebugUserPlayerID, DebugUserAuthToken,
                       UseLobbyOverrideBracket, EditorOnlyLobbyOverrideBracket, useOverrideDeviceQuality, levelOverride,
                       powerupOverride, showGameplayScores, ClearAssetCache, UseDevOverridePath, DevOverridePath,
                       UseDevOverrideActiveFolder, DevActiveFolderOverrridePath, MakeLocalBundleBuild,
                       SendAnalyticsOverride, UseLocalizationOverride, UseLocalizationTesting, LocalizationOverride,
                       ForceAdsDisable))

} // namespace game
