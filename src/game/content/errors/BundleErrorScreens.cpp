/*
 * Two error screens that fetch the required bundles again, one at a time. In both, `Retry` sets
 * the index to -1 and `DownloadNextBundle` advances it and starts a download, whose
 * `BundleCallback` records the result and calls `DownloadNextBundle` again. Past the last bundle a
 * popup tells the outcome, and only full success leads back to the previous scene. The callbacks
 * rely on the shared index, so the retry button stays disabled while the chain runs.
 */
#include "game/content/errors/BundleErrorScreens.h"

#include "game/app/StringUtils.h"
#include "game/content/BF_AssetServer.h"

namespace game {
namespace {

std::string OutcomeText(bool failed)
{
    return StringUtils::UIString(failed ? "ErrorAssetBundleMessage" : "AssetBundleSuccess");
}

} // namespace

REGISTER_COMPONENT(AssetBundleErrorController)
REGISTER_COMPONENT(AssetBundleSingleProgressErrorController)

void AssetBundleErrorController::ControlledStart()
{
    closeList();
    const std::string& header = errorDisplay.customErrorHeader;
    headerText->SetText(header.empty() ? StringUtils::UIString("ErrorDownloadTitle") : Worded(header));
    detailText->SetText(Worded(errorDisplay.customErrorMessage));
    for (const BF_BundleManifestItem& bundle : errorDisplay.requiredBundles) {
        // The row joins the list before it is set up, so the list's size serves as its number,
        // counted from 1.
        displayRows.push_back(Instantiate(rowPrefab, bundleListContent.Get()));
        displayRows.back()->InitRow(int(displayRows.size()), bundle, spriteManager);
    }
}

void AssetBundleErrorController::Retry()
{
    // With nothing to fetch, the player still learns that all is there before going back.
    mRetryButton->SetInteractable(false);
    currentRowForBundleDownload = -1;
    DownloadNextBundle();
}

void AssetBundleErrorController::DownloadNextBundle()
{
    // Goes through every row at each retry, including those that succeeded before.
    if (++currentRowForBundleDownload < std::ssize(displayRows)) {
        AssetBundleDisplayRow& row = *displayRows[currentRowForBundleDownload];
        row.StartDownloadDisplay();
        BF_AssetServer::DownloadBundle(row.manifestItem.Name, {&row, &AssetBundleDisplayRow::UpdateProgress},
                                       {this, &AssetBundleErrorController::BundleCallback});
        return;
    }
    mRetryButton->SetInteractable(true);
    // A failure popup has no callback, so the player stays on the screen and can try again.
    if (std::ranges::all_of(displayRows, [](const auto& row) { return row->lastDownloadStatusGood; }))
        ShowPopup("Download", OutcomeText(false), {this, &AssetBundleErrorController::ReturnToPreviousScene});
    else
        ShowPopup("Download", OutcomeText(true));
}

void AssetBundleErrorController::BundleCallback(const BF_AssetBundleResponse& response)
{
    displayRows[currentRowForBundleDownload]->StopDownloadDisplay(response);
    DownloadNextBundle();
}

void AssetBundleErrorController::ShowManifest()
{
    listHolder->SetActive(true);
    list->SetText("GlobalManifest contents:\n");
}

void AssetBundleSingleProgressErrorController::ControlledStart()
{
    ShowTexts("ErrorDownloadTitle", "CommErrorRetry");
    mDisplayRow->Show(0);
}

void AssetBundleSingleProgressErrorController::Retry()
{
    if (errorDisplay.requiredBundles.empty()) {
        ReturnToPreviousScene();
        return;
    }
    mRetryButton->SetInteractable(false);
    mCurrentBundleIndex = -1;
    mHadErrors = false;
    DownloadNextBundle();
}

void AssetBundleSingleProgressErrorController::DownloadNextBundle()
{
    using Self = AssetBundleSingleProgressErrorController;
    if (++mCurrentBundleIndex < std::ssize(errorDisplay.requiredBundles)) {
        BF_AssetServer::DownloadBundle(errorDisplay.requiredBundles[mCurrentBundleIndex].Name,
                                       {this, &Self::BundleProgress}, {this, &Self::BundleCallback});
        return;
    }
    ShowPopup("Download", OutcomeText(mHadErrors), {this, &Self::OnOutcomeSeen});
    // The index now equals the number of bundles, so the text ends on, say, "3/3".
    BundleProgress(1);
}

void AssetBundleSingleProgressErrorController::BundleProgress(float progress)
{
    // While a bundle loads, the index is the number of bundles already dealt with: the first of
    // three shows "0/3".
    mDisplayRow->Show(progress, fmt::format("{}/{}", mCurrentBundleIndex, errorDisplay.requiredBundles.size()));
}

void AssetBundleSingleProgressErrorController::BundleCallback(const BF_AssetBundleResponse& response)
{
    // Fills the bar without touching its text, which `Show` would replace.
    mDisplayRow->progressLevel->SetValue(1);
    // One failed bundle marks the whole run as failed, yet the remaining ones are still fetched.
    mHadErrors |= !response.wasDownloaded;
    DownloadNextBundle();
}

void AssetBundleSingleProgressErrorController::OnOutcomeSeen()
{
    mRetryButton->SetInteractable(true);
    if (!mHadErrors)
        ReturnToPreviousScene();
}

} // namespace game
