#pragma once

#include "engine/ui/Button.h"
#include "game/content/errors/AssetBundleDisplayRow.h"
#include "game/content/errors/ErrorPrefabBase.h"
#include "protocol/records/Manifest.h"

namespace game {

/// A download failed during start-up. From the third retry on it offers to clear the cache first, and after a success
/// it counts down to a restart.
class StartUpDownloadScreen : public ErrorPrefabBase {
public:
    Ref<AssetBundleDisplayRow> mDisplayRow;
    Ref<Button> mRetryButton;

    void Retry();

protected:
    /// Ends in one of the two below.
    virtual void Download() = 0;
    void Fail(std::string_view headerKey, const std::string& message);
    void Reboot();

private:
    Sequence RebootCountdown();

    int _numberOfAttempts = 0;
};
BOOST_DESCRIBE_STRUCT(StartUpDownloadScreen, (ErrorPrefabBase), (mDisplayRow, mRetryButton, Retry))

/// The catalogues' bundle was damaged.
class CoreDataErrorController final : public StartUpDownloadScreen {
private:
    void ControlledStart() override;
    void Download() override;
    void RestCoreDataResponse(const CoreDataResponse& response);
    void RestCoreDataFailureCallback(const RestResponseError& error);
    void UpdateLoadingStatus(const std::string& statusText, float percTotal, float percItem);
    void AssetServerInitializedResponse(bool isError, const std::string& resp, const std::string& bundleName);
};
BOOST_DESCRIBE_STRUCT(CoreDataErrorController, (StartUpDownloadScreen), ())

/// Another bundle of the precache was damaged.
class PrecacheAssetBundleErrorController final : public StartUpDownloadScreen {
private:
    void ControlledStart() override;
    void Download() override;
    void BundleProgress(float progress) { mDisplayRow->Show(progress); }
    void BundleCallback(const BF_AssetBundleResponse& response);
};
BOOST_DESCRIBE_STRUCT(PrecacheAssetBundleErrorController, (StartUpDownloadScreen), ())

} // namespace game
