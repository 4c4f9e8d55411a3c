/*
 * Declares two error screens for failed bundle loads, both built on ErrorPrefabBase and so started
 * through its Init, which stores the request before it calls ControlledStart. Each keeps the index
 * of the bundle in hand between downloads and takes a download's outcome in BundleCallback. Retry
 * is public and described, while the index and the download steps stay private.
 */
#pragma once

#include "engine/ui/Button.h"
#include "game/content/errors/AssetBundleDisplayRow.h"
#include "game/content/errors/ErrorPrefabBase.h"

namespace game {

/// A load failed during play. Lists the bundles that it needs, and fetches them one after another.
class AssetBundleErrorController final : public ErrorPrefabBase {
public:
    Ref<SceneObject> bundleListContent;
    Ref<AssetBundleDisplayRow> rowPrefab;
    Ref<Button> mRetryButton;
    Ref<SceneObject> listHolder;
    Ref<Text> list;

    void Retry();
    void ShowManifest();
    void closeList() { listHolder->SetActive(false); }

private:
    void ControlledStart() override;
    void DownloadNextBundle();
    void BundleCallback(const BF_AssetBundleResponse& response);

    // Holds references to rows, which currentRowForBundleDownload is meant to index.
    std::vector<Ref<AssetBundleDisplayRow>> displayRows;
    // Starts at -1, which is no valid index, so it must be moved on before it is used to pick a
    // row.
    int currentRowForBundleDownload = -1;
};
BOOST_DESCRIBE_STRUCT(AssetBundleErrorController, (ErrorPrefabBase),
                      (bundleListContent, rowPrefab, mRetryButton, listHolder, list, Retry, ShowManifest, closeList))

/// The same with one bar for all the bundles.
class AssetBundleSingleProgressErrorController final : public ErrorPrefabBase {
public:
    Ref<AssetBundleDisplayRow> mDisplayRow;
    Ref<Button> mRetryButton;

    void Retry();

private:
    void ControlledStart() override;
    void DownloadNextBundle();
    void BundleProgress(float progress);
    void BundleCallback(const BF_AssetBundleResponse& response);
    void OnOutcomeSeen();

    int mCurrentBundleIndex = -1;
    bool mHadErrors = false;
};
BOOST_DESCRIBE_STRUCT(AssetBundleSingleProgressErrorController, (ErrorPrefabBase), (mDisplayRow, mRetryButton, Retry))

} // namespace game
