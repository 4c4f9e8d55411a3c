#pragma once

namespace game {

/// Decides when to ask the player for a rating, from the server's rules and counters that are kept on the device.
class AppRatingsHelper {
public:
    /// Call it once the launch answer has brought the rules.
    static void UpdateConfigOptions();

    /// Counts a finished match. A win in the tenth or a later one since the last "later" asks for a rating.
    static void CountFinishedMatch(bool placedFirst);
    /// Opens the prompt, unless it is switched off or has been answered.
    static void PromptIfPossible();

    /// Lets the prompt show at the next chance, whatever the player's type.
    static void ForceAppRatingTrigger();
    static void ForceTriggerIfRemindLaterTimer();
    /// Lets it show, or stops it from showing, by all the rules.
    static void CheckAppRatingTrigger();
    static void IncreaseAppRatingCounter();
    /// Uses the chance up, whatever the answer.
    static bool ShouldShowAppRatingDialog();
    static void ClearShowingAppRating();
    /// The player is never asked again on this device.
    static void DisableAppRating();
    static void LaunchDialog();
};

} // namespace game
