#pragma once

#include "engine/core/Reflect.h"

#include <cstdint>
#include <string>
#include <vector>

namespace protocol {

/// A range of app versions, inclusive at both ends, and the folder below "Android/" that holds its content.
struct ActiveFolderVersion {
    float startVersion = 0.0f;
    float endVersion = 0.0f;
    std::string activeFolder;
};
BOOST_DESCRIBE_STRUCT(ActiveFolderVersion, (), (startVersion, endVersion, activeFolder))

/// The content server's "Android/Versions4.txt".
struct ActiveFolderContainer {
    /// App versions below it must update; 0 switches that off.
    float oldestAllowedVersion = 0.0f;
    float targetVersionAndroid = 0.0f;
    float targetVersionIOS = 0.0f;
    /// Unix seconds, as is the end.
    std::int64_t maintStart = 0;
    std::int64_t maintEnd = 0;
    std::vector<ActiveFolderVersion> activeFolders;

    engine::DateTime GetMaintStart() const;
    engine::DateTime GetMaintEnd() const;
    /// By the device's clock, and strictly between the bounds.
    bool IsInMaintenanceWindow() const;
    /// True for the hour before the window too.
    bool IsInOrNearMaintenanceWindow() const;

    /// This version of the app may no longer run.
    bool IsKilledSwitched() const;
    /// The store has a newer version.
    bool IsBelowTargetAppVersion() const;
    float GetTargetAppVersion() const { return targetVersionAndroid; }
    /// The last entry whose range holds this version, or null.
    const ActiveFolderVersion* GetCorrectFolder() const;
    bool HasValidFolder() const { return GetCorrectFolder() != nullptr; }
};
BOOST_DESCRIBE_STRUCT(ActiveFolderContainer, (),
                      (oldestAllowedVersion, targetVersionAndroid, targetVersionIOS, maintStart, maintEnd,
                       activeFolders))

struct CoreDataResponse {
    std::string BaseURL;
    std::string CoreDataBundleName;
    std::uint32_t CoreDataCRC = 0;
    std::string GlobalManifestAssetName;
    std::string ApparelDataAssetName;
    std::string BallsDataAssetName;
    std::string CoursesDataAssetName;
    std::string CLubsDataAssetName;
    std::string ClubsDataForTestersAssetName;
    std::string LocalizationDataAssetName;
    std::string SoundsDataAssetName;
    std::string LoadingScreenInfoDatabaseName;
    std::string TutorialInfoDatabaseName;
    std::string ChallengeDatabaseName;
    std::string MaterialInfoDatabaseName;
    std::string CourseDifficultyDatabaseName;
    std::string CoreDatatHash;
    std::string TeeInfoDatabaseName;
    std::string CloudSearchBaseURL;
    std::string ConfigOptionsDatabaseName;
};
BOOST_DESCRIBE_STRUCT(CoreDataResponse, (),
                      (BaseURL, CoreDataBundleName, CoreDataCRC, GlobalManifestAssetName, ApparelDataAssetName,
                       BallsDataAssetName, CoursesDataAssetName, CLubsDataAssetName, ClubsDataForTestersAssetName,
                       LocalizationDataAssetName, SoundsDataAssetName, LoadingScreenInfoDatabaseName,
                       TutorialInfoDatabaseName, ChallengeDatabaseName, MaterialInfoDatabaseName,
                       CourseDifficultyDatabaseName, CoreDatatHash, TeeInfoDatabaseName, CloudSearchBaseURL,
                       ConfigOptionsDatabaseName))

} // namespace protocol
