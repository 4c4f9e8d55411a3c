#pragma once

#include "game/Prelude.h"
#include "game/online/records/ScoreItem.h"
#include "protocol/records/Report.h"

namespace engine {
class Text;
enum class ShareResult;
} // namespace engine

namespace protocol {
struct AdAwardResponse;
}

namespace game {

class GameResultsScoreItem;

/// The end of a match, over the final results: it counts the match for the tasks and the rating prompt, offers to share
/// it, and leads back to the menu.
class GameAwardsSceneController final : public Component {
public:
    Ref<Text> mCoinAward;
    Ref<Text> mXPAward;
    Ref<SceneObject> mShareSection;
    Ref<SceneObject> mFriendAutoBackTimerSection;
    Ref<Text> mFriendAutoBackTimerText;
    Ref<SceneObject> mHomeButton;
    Ref<SceneObject> mHomeButtonFriendGame;
    /// A share then earns the winnings once more. `Show` switches it off.
    bool mShareGives2X = false;

    void Show(std::span<const ScoreItem> aScoreItems, const ReportResponse& aReportResponse,
              std::vector<Ref<GameResultsScoreItem>> aResultsItems);
    void OnButtonMainMenu();
    void OnButtonShare();
    /// Whether it used the press up.
    bool HandleBackButton();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnAnyClientDisconnected(std::uint64_t aClientId);

    int LeadOverBestBot(std::span<const ScoreItem> scores, const ScoreItem& mine) const;
    Sequence CountDownToLobby();
    void ShowWaitingOnHost();
    void OnLobbyWaitOver(bool open);
    void ReturnToMainMenu();
    void OnShareSheetClosed(ShareResult result, const std::string& error);
    void OnShareBonus(const AdAwardResponse& answer);

    std::vector<Ref<GameResultsScoreItem>> mResultsItems;
    ReportResponse mReportResponse;
    bool mIsFriendGame = false;
    bool mGoingHome = false;
};
BOOST_DESCRIBE_STRUCT(GameAwardsSceneController, (Component),
                      (mCoinAward, mXPAward, mShareSection, mFriendAutoBackTimerSection, mFriendAutoBackTimerText,
                       mHomeButton, mHomeButtonFriendGame, OnButtonMainMenu, OnButtonShare))

} // namespace game
