/*
 * Exercises the helper that decides when to ask the player for an app rating, and checks when the
 * prompt opens. The fixture switches the feature on in the session's server settings and counts
 * openings by listening to modal menu clicks, so most checks finish matches or call the helper,
 * then read a count, a flag or a device preference.
 */
#include "game/app/CentralDispatch.h"
#include "game/app/PrefManager.h"
#include "game/app/ServerTimeManager.h"
#include "game/frontdoor/rating/AppRatingsHelper.h"
#include "game/server/SessionTest.h"
#include "game/ui/navigation/NavigationManager.h"

namespace game {
namespace {

class AppRatings : public SessionTest {
protected:
    AppRatings()
    {
        session->serverConfigCache.ratingAppEnabled = true;
        CentralDispatch::OnModalMenuButtonClicked.Add(session.Get(), [this](const NavigationNode& node) {
            // Adds one for the rating popup and nothing for any other node; the flag is cleared
            // and the transition ended in both cases.
            prompts += node.name == "AppRatingPopup";
            // As the prompt does when it opens.
            AppRatingsHelper::ClearShowingAppRating();
            NavigationManager::EndTransition();
        });
    }

    void Finish(int matches, bool placedFirst)
    {
        for (int match = 0; match < matches; ++match)
            AppRatingsHelper::CountFinishedMatch(placedFirst);
    }

    int prompts = 0;
};

TEST_F(AppRatings, TheFirstWinFromTheTenthMatchOnAsks)
{
    Finish(9, true);
    EXPECT_EQ(prompts, 0);
    Finish(1, true);
    EXPECT_EQ(prompts, 1);
    Finish(3, false);
    EXPECT_EQ(prompts, 1);
}

TEST_F(AppRatings, NobodyIsAskedWithoutTheServersLeaveOrAfterAnswering)
{
    // Ten wins are enough in the test above, so only the replaced settings can hold the prompt
    // back. The count never goes down, so the one check below covers all three stages.
    session->serverConfigCache = {};
    Finish(10, true);

    session->serverConfigCache.ratingAppEnabled = true;
    session->playerProfile.providedFeedback = true;
    Finish(1, true);

    session->playerProfile.providedFeedback = false;
    AppRatingsHelper::DisableAppRating();
    // Set again after the call, so that this flag is not what keeps the next win from asking.
    session->serverConfigCache.ratingAppEnabled = true;
    Finish(1, true);
    EXPECT_EQ(prompts, 0);

    session->serverConfigCache.ratingStartInterval = 7;
    AppRatingsHelper::UpdateConfigOptions();
    EXPECT_FALSE(session->serverConfigCache.ratingAppEnabled);
    EXPECT_EQ(PrefManager::GetDeviceLong(PrefManager::pref_appRatingTargetValue), 7);
}

TEST_F(AppRatings, ThePlayerTypeGatesTheCheckAndTheCounterAndAChanceIsUsedOnce)
{
    session->serverConfigCache.ratingMinPlayerTypeToShow = 1;
    for (const int type : {0, 1}) {
        session->playerProfile.playerTypeId = type;
        AppRatingsHelper::IncreaseAppRatingCounter();
        // Type 0 is below the minimum of 1 and leaves the counter at 0; type 1 raises it to 1.
        EXPECT_EQ(PrefManager::GetDeviceLong(PrefManager::pref_appRatingCurrentCount), type);
        AppRatingsHelper::CheckAppRatingTrigger();
        EXPECT_EQ(AppRatingsHelper::ShouldShowAppRatingDialog(), type == 1);
        // The read above used up the chance, so a second one is false even for type 1.
        EXPECT_FALSE(AppRatingsHelper::ShouldShowAppRatingDialog());
    }
}

TEST_F(AppRatings, TheReminderWaitsForItsDate)
{
    for (const int days : {1, -1}) {
        // One day ahead must stay quiet, one day past must ask.
        PrefManager::SetDeviceLong(PrefManager::pref_appRatingAskLaterDate,
                                   ServerTimeManager::GetTimestamp().ticks + days * TimeSpan::kTicksPerDay);
        AppRatingsHelper::ForceTriggerIfRemindLaterTimer();
        EXPECT_EQ(AppRatingsHelper::ShouldShowAppRatingDialog(), days < 0);
    }
}

} // namespace
} // namespace game
