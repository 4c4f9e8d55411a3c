#pragma once

#include "game/Prelude.h"
#include "protocol/records/Challenges.h"

namespace engine {
class Text;
}

namespace game {

class ChallengeListObj;
class ChallengesScrollerController;
class MainMenuSceneController;
class SidePanel;
struct RestResponseError;

/// The side panel with the long-running challenges. When milestones have been reached it opens by itself, celebrates
/// them one by one, and then claims them all in one call.
class ChallengesSceneController final : public Component {
public:
    Ref<SidePanel> mMoverRect;
    Ref<Text> overallProgressText;
    Ref<ChallengesScrollerController> myScrollerController;
    /// Covers the list while it scrolls by itself.
    Ref<SceneObject> scrollRectBlocker;
    OptionalRef<MainMenuSceneController> mainMenu;

    void Show();
    /// Also claims what has not been claimed yet.
    void Hide();
    bool IsShowing() const;
    void OnChallengesInfoButton();

private:
    void OnCreate() override { GetChallenges(); }

    void GetChallenges();
    void ChallengeSuccess(ChallengesResponse answer);
    void ShowChallenges(const std::vector<Challenge>& challenges);
    void SetScrollable(bool scrollable) { scrollRectBlocker->SetActive(!scrollable); }
    Sequence UnlockOneByOne();
    Sequence OpenAfterTheMissions();
    void ReportClaims();
    void ChallengeReportSuccess(const ChallengesResponse& answer);
    void ChallengeFailure(const RestResponseError& error, Callback<> retry);

    /// Reached milestones that the server has yet to grant.
    int totalPendingChallenges = 0;
    bool mIsReporting = false;
    /// A milestone was celebrated since the panel opened.
    bool completedChallenge = false;
    Ref<ChallengeListObj> mUnlockingCell;
};
BOOST_DESCRIBE_STRUCT(ChallengesSceneController, (Component),
                      (mMoverRect, overallProgressText, myScrollerController, scrollRectBlocker, mainMenu, Hide,
                       OnChallengesInfoButton))

} // namespace game
