#pragma once

#include "game/social/missions/MissionTaskItem.h"

namespace engine {
struct Locale;
}

namespace game {

/// The pull-down panel with the day's tasks. It opens by itself to celebrate what was finished since it last looked.
class MissionsSceneController final : public Component {
public:
    Ref<Text> mTimer;
    Ref<RectTransform> mMoverPanel;
    /// In the order of `TaskManager::GetCurrentTasks`.
    std::vector<Ref<MissionTaskItem>> mDailies;
    Ref<MissionTaskItem> mDailyReward;
    Ref<MissionTaskItem> mWeeklyReward;
    /// Points the way that the next tap moves the panel.
    Ref<SceneObject> mArrow;

    void Show(bool aShow = true, bool aAnimate = false, bool aRefresh = true);
    void OnButtonToggleShow();

private:
    /// One step of the claim sequence.
    struct Unlock {
        Ref<MissionTaskItem> item;
        int checkboxes = 0;

        /// Nothing unless the step fills the item.
        Nullable<TaskRewardResponse> Reward() const;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLocaleChanged(const Locale&) { RefreshData(); }

    static void UpdateLastResponse();
    /// Clears what a daily or weekly reset has undone; says whether the panel showed any of it.
    static bool ForgetWhatWasReset(const TaskResponse& now);
    void RefreshData();
    std::vector<Unlock> UnlocksSinceLastResponse(const TaskResponse& now) const;
    Sequence Claim();
    Sequence CountDownToReset(DateTime reset);
    void OnNewTasks(const TaskResponse& answer);

    /// The finished flags and the streak as any panel last showed them, and whose they are.
    static inline Nullable<TaskResponse> mLastTaskResponse;
    static inline std::int64_t mLastTaskResponseLifeId = 0;

    bool mShowing = false;
    /// The wallet shows less than the profile has, until the rewards have been celebrated.
    bool mCountersHeldBack = false;
};
BOOST_DESCRIBE_STRUCT(MissionsSceneController, (Component),
                      (mTimer, mMoverPanel, mDailies, mDailyReward, mWeeklyReward, mArrow, OnButtonToggleShow))

} // namespace game
