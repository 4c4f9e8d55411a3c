#pragma once

#include "game/social/leaderboards/LeaderboardList.h"

namespace game {

class ButtonHighlight;
class ModalMenuController;

/// The modal menu "Leaderboards": this period's wins of the players around the player, and of the best of all.
class LeaderboardsSceneController final : public Component {
public:
    enum class LeaderboardType { RIVAL, GLOABL };

    Ref<LeaderboardList> mLeaderboardList;
    Ref<ButtonHighlight> mRivalHighlight;
    Ref<ButtonHighlight> mGlobalHighlight;
    Ref<LeaderboardListItem> mMyRow;
    Ref<ModalMenuController> mModalMenuController;
    Ref<SceneObject> mNoLeaderboardSection;
    Ref<Text> mTimerText;

    void OnButtonRival() { PressTab(LeaderboardType::RIVAL); }
    void OnButtonGloabl() { PressTab(LeaderboardType::GLOABL); }
    void OnButtonRivalInfo();
    void OnButtonGloablInfo();

private:
    void OnStart() override;

    void PressTab(LeaderboardType type);
    void GetLeaderboardSummary(LeaderboardType type);
    void InitWithSummary(const LeaderboardResponse& answer, LeaderboardType type);
    void ShowMyRow(LeaderboardType type);
    Sequence CountDownToReset();
    void OnCallbackItemPush(const LeaderboardRow& row);

    LeaderboardResponse mLeaderboardResponse;
    /// Kept from one board to the next, for a board that the player is not on.
    std::optional<LeaderboardRow> mMyRowData;
    LeaderboardType mPressedTab = LeaderboardType::RIVAL;
};
BOOST_DESCRIBE_STRUCT(LeaderboardsSceneController, (Component),
                      (mLeaderboardList, mRivalHighlight, mGlobalHighlight, mMyRow, mModalMenuController,
                       mNoLeaderboardSection, mTimerText, OnButtonRival, OnButtonGloabl, OnButtonRivalInfo,
                       OnButtonGloablInfo))

} // namespace game
