/*
 * Keeps the rules for asking in two places: the session's cached server config and flags and
 * counters on the device. Triggers set a stored "can show" flag, which a later check or the prompt
 * itself clears. Once the prompt is completed, the device flag overrides the server's switch
 * whenever `UpdateConfigOptions` runs.
 */
#include "game/frontdoor/rating/AppRatingsHelper.h"

#include "game/app/BF_Logger.h"
#include "game/app/GameManager.h"
#include "game/app/PrefManager.h"
#include "game/app/ServerTimeManager.h"
#include "game/ui/navigation/NavigationManager.h"

namespace game {
namespace {

constexpr std::int64_t kMatchesBeforeAsking = 10;

// Gives a reference into the session's cache, so writing through it changes the rules for the rest
// of the code as well.
ServerConfigCache& Rules()
{
    return GameManager::Instance()->serverConfigCache;
}

// All three must hold: the server allows it, the profile has no feedback, and this device has not
// completed the prompt.
bool IsUnanswered()
{
    return Rules().ratingAppEnabled && !GameManager::Instance()->playerProfile.providedFeedback &&
           !PrefManager::GetDeviceBool(PrefManager::pref_appRatingCompleted);
}

bool MayAskThisPlayer()
{
    return IsUnanswered() && GameManager::Instance()->playerProfile.playerTypeId >= Rules().ratingMinPlayerTypeToShow;
}

bool CanShow()
{
    return PrefManager::GetDeviceBool(PrefManager::pref_appRatingCanShowIfPossible);
}

void AllowShowing()
{
    BF_Logger::LogAppTrace("AppRating to be triggered if possible");
    PrefManager::SetDeviceBool(PrefManager::pref_appRatingCanShowIfPossible, true);
}

std::int64_t Increment(const char* counter)
{
    const std::int64_t count = PrefManager::GetDeviceLong(counter) + 1;
    PrefManager::SetDeviceLong(counter, count);
    return count;
}

} // namespace

void AppRatingsHelper::UpdateConfigOptions()
{
    if (PrefManager::GetDeviceBool(PrefManager::pref_appRatingCompleted))
        Rules().ratingAppEnabled = false;
    // Zero means that no target has been set yet; a target already stored is kept when the rules
    // arrive again.
    if (PrefManager::GetDeviceLong(PrefManager::pref_appRatingTargetValue) == 0)
        PrefManager::SetDeviceLong(PrefManager::pref_appRatingTargetValue, Rules().ratingStartInterval);
}

void AppRatingsHelper::CountFinishedMatch(bool placedFirst)
{
    const std::int64_t played = Increment(PrefManager::pref_appRatingGamesPlayed);
    BF_Logger::LogAppTrace("App Rating Games Played: {}", played);
    // The count keeps rising past ten, so if the tenth match is lost, the next win asks.
    if (played >= kMatchesBeforeAsking && placedFirst)
        PromptIfPossible();
}

void AppRatingsHelper::PromptIfPossible()
{
    ForceAppRatingTrigger();
    if (CanShow())
        LaunchDialog();
}

void AppRatingsHelper::ForceAppRatingTrigger()
{
    if (IsUnanswered())
        AllowShowing();
}

void AppRatingsHelper::ForceTriggerIfRemindLaterTimer()
{
    // Compares server time, not the device clock, with the stored date.
    if (ServerTimeManager::GetTimestamp().ticks > PrefManager::GetDeviceLong(PrefManager::pref_appRatingAskLaterDate))
        ForceAppRatingTrigger();
}

void AppRatingsHelper::CheckAppRatingTrigger()
{
    if (MayAskThisPlayer())
        AllowShowing();
    else
        ClearShowingAppRating();
}

void AppRatingsHelper::IncreaseAppRatingCounter()
{
    if (!MayAskThisPlayer())
        return;
    Increment(PrefManager::pref_appRatingCurrentCount);
    BF_Logger::LogAppTrace("AppRating counter increased by 1");
}

bool AppRatingsHelper::ShouldShowAppRatingDialog()
{
    // The flag must be read before it is cleared. It is cleared even when the player's type is too
    // low.
    const bool show = MayAskThisPlayer() && CanShow();
    ClearShowingAppRating();
    return show;
}

void AppRatingsHelper::ClearShowingAppRating()
{
    PrefManager::SetDeviceBool(PrefManager::pref_appRatingCanShowIfPossible, false);
}

void AppRatingsHelper::DisableAppRating()
{
    // The stored flag outlasts this run, while the cached rule takes effect at once.
    PrefManager::SetDeviceBool(PrefManager::pref_appRatingCompleted, true);
    Rules().ratingAppEnabled = false;
    BF_Logger::LogAppTrace("AppRating has been completed");
}

// Checks nothing itself; callers decide beforehand. The prompt clears the "can show" flag when it
// starts.
void AppRatingsHelper::LaunchDialog()
{
    NavigationManager::LoadMenuOverlay("AppRatingPopup", false, {}, true);
}

} // namespace game
