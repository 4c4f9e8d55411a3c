/*
 * Runs the retry loop of the start-up download screens. Retry calls the derived class's Download,
 * whose callbacks end in Fail, which lets the player try again, or in Reboot, which counts down
 * and restarts the game. The core data screen first asks the server for its record and then caches
 * the global bundles, while the precache screen goes straight to its bundles. The retry button is
 * disabled while this runs, and Fail enables it again.
 */
#include "game/content/errors/StartUpDownloadScreens.h"

#include "game/app/BF_Logger.h"
#include "game/app/GameManager.h"
#include "game/app/StringUtils.h"
#include "game/content/BF_AssetServer.h"
#include "game/ui/popups/ModalManager.h"

namespace game {
namespace {

constexpr int kAttemptsBeforeClearing = 2;
constexpr int kCountdownSeconds = 3;

} // namespace

REGISTER_COMPONENT(CoreDataErrorController)
REGISTER_COMPONENT(PrecacheAssetBundleErrorController)

void StartUpDownloadScreen::Retry()
{
    // Keeps a second press from starting another download beside the first. Each Download must
    // therefore reach Fail or Reboot, or the button stays dead.
    mRetryButton->SetInteractable(false);
    // The first two presses raise the count from 0 to 2 and download at once. The third finds 2
    // and asks; the count no longer changes, so later presses ask too.
    if (_numberOfAttempts < kAttemptsBeforeClearing) {
        ++_numberOfAttempts;
        Download();
        return;
    }
    // Downloads only after the cache is cleaned. The other answer downloads with the cache as it
    // is.
    const Callback<> clearFirst(this, [this] {
        BF_AssetServer::CleanCache();
        Download();
    });
    ModalManager::showYesNo(StringUtils::UIString("ClearCacheTitle"), StringUtils::UIString("ClearCacheBody"), nullptr,
                            clearFirst, {this, &StartUpDownloadScreen::Download});
}

void StartUpDownloadScreen::Fail(std::string_view headerKey, const std::string& message)
{
    // Empties the bar, which may have stopped part of the way along.
    mDisplayRow->Show(0);
    mRetryButton->SetInteractable(true);
    ShowPopup(headerKey, message);
}

void StartUpDownloadScreen::Reboot()
{
    ShowTexts("SuccessDownloadingText", {});
    // The session is reset before the countdown begins, not when it ends. The retry button stays
    // disabled throughout.
    if (const Ref<GameManager> session = GameManager::Instance())
        session->ResetSession();
    StartSequence(RebootCountdown());
}

Sequence StartUpDownloadScreen::RebootCountdown()
{
    co_await NextFrame();
    for (int left = kCountdownSeconds; left > 0; --left) {
        // The bar has one step more than the countdown has seconds: with 3, 2 and 1 left it shows
        // 0.25, 0.5 and 0.75, and the line after the loop sets 1. The cast to float matters, since
        // 3 / 4 in integers is 0.
        mDisplayRow->Show(1 - float(left) / (kCountdownSeconds + 1), StringUtils::UIString("RebootInXSeconds", left));
        co_await Seconds(1);
    }
    mDisplayRow->progressLevel->SetValue(1);
    GameManager::Restart();
}

void CoreDataErrorController::ControlledStart()
{
    headerText->SetText(StringUtils::UIString("ErrorDownloadingText"));
    detailText->SetText(Worded(errorDisplay.customErrorMessage));
    mDisplayRow->Show(0);
}

void CoreDataErrorController::Download()
{
    // First of two stages: a response goes on to the bundles, and a failure ends the attempt.
    RestLibrary{}.GetCoreDataResponse({this, &CoreDataErrorController::RestCoreDataResponse},
                                      {this, &CoreDataErrorController::RestCoreDataFailureCallback});
}

void CoreDataErrorController::RestCoreDataResponse(const CoreDataResponse&)
{
    // The record shows that the content folder is being served. Its CRC is not used: the content index has the last
    // word.
    BF_AssetServer::Instance()->PreCacheGlobalBundles({this, &CoreDataErrorController::AssetServerInitializedResponse},
                                                      {this, &CoreDataErrorController::UpdateLoadingStatus});
}

void CoreDataErrorController::RestCoreDataFailureCallback(const RestResponseError& error)
{
    Fail("ErrorCoreData", error.MessageOr("ErrorAssetBundleMessage"));
}

void CoreDataErrorController::UpdateLoadingStatus(const std::string&, float percTotal, float percItem)
{
    // One bar serves two figures and shows the larger: a total of 0.2 with an item at 0.6 shows
    // 0.6.
    mDisplayRow->Show(std::max(percTotal, percItem));
}

void CoreDataErrorController::AssetServerInitializedResponse(bool isError, const std::string& resp, const std::string&)
{
    // On an error, resp is the message for the popup; on success it is not used.
    if (isError) {
        Fail("ErrorCoreData", resp);
        return;
    }
    BF_Logger::LogAppTrace("CoreDataErrorController:SuccessfullyDownloaded|Download Successful - REBOOTING");
    Reboot();
}

void PrecacheAssetBundleErrorController::ControlledStart()
{
    ShowTexts("ErrorPrecacheTitle", "ErrorPrecacheMessage");
    mDisplayRow->Show(0);
}

void PrecacheAssetBundleErrorController::Download()
{
    BF_AssetServer::DownloadPrecacheBundles({this, &PrecacheAssetBundleErrorController::BundleProgress},
                                            {this, &PrecacheAssetBundleErrorController::BundleCallback});
}

void PrecacheAssetBundleErrorController::BundleCallback(const BF_AssetBundleResponse& response)
{
    // The response only tells whether the download worked, so every failure here shows the same
    // message.
    if (!response.wasDownloaded) {
        Fail("Download", StringUtils::UIString("ErrorAssetBundleMessage"));
        return;
    }
    BF_Logger::LogAppTrace("PrecacheAssetBundleErrorController:SuccessfullyDownloaded|Download Sucessful - REBOOTING");
    Reboot();
}

} // namespace game
