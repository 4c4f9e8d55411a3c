/*
 * Runs the leaderboard menu with its two boards, rival and global. A tab press asks for that board
 * through a server call that may be met from the cache, and InitWithSummary then fills the list,
 * the tab highlights, the player's own row and the countdown. The latest answer is kept as a
 * member, because the own row, the countdown and the row press read from it. Pressing another
 * player's row opens that player's profile.
 */
#include "game/social/leaderboards/LeaderboardsSceneController.h"

#include "game/app/GameManager.h"
#include "game/app/SoundManager.h"
#include "game/app/StringUtils.h"
#include "game/online/records/NetworkPlayerInfo.h"
#include "game/server/screens/ServerCall.h"
#include "game/ui/menus/ModalMenuController.h"
#include "game/ui/navigation/NavigationManager.h"
#include "game/ui/popups/ModalManager.h"
#include "game/ui/widgets/ButtonHighlight.h"
#include "game/ui/widgets/Countdown.h"

namespace game {

REGISTER_COMPONENT(LeaderboardsSceneController)

void LeaderboardsSceneController::OnStart()
{
    mLeaderboardList->Init({this, &LeaderboardsSceneController::OnCallbackItemPush});
    mTimerText->SetText("");
    // The own row and the empty notice both stay hidden until an answer tells which of them
    // applies.
    mMyRow->Object().SetActive(false);
    mNoLeaderboardSection->SetActive(false);
    GetLeaderboardSummary(LeaderboardType::RIVAL);
}

void LeaderboardsSceneController::PressTab(LeaderboardType type)
{
    // The exchange stores the new tab and gives back the old one, so the sound plays on a change
    // of tab. The board is requested either way.
    if (std::exchange(mPressedTab, type) != type)
        SoundManager::PlaySoundAndForget(sounds::ui_button);
    GetLeaderboardSummary(type);
}

void LeaderboardsSceneController::OnButtonRivalInfo()
{
    SoundManager::PlaySoundAndForget(sounds::ui_button);
    ModalManager::ShowInfoPopup(StringUtils::UIString("Info"), StringUtils::UIString("RivalInfo"));
}

void LeaderboardsSceneController::OnButtonGloablInfo()
{
    SoundManager::PlaySoundAndForget(sounds::ui_button);
    const int minutes = GameManager::Instance()->serverConfigCache.GetGlobalLeaderboardUpdateInterval();
    ModalManager::ShowInfoPopup(StringUtils::UIString("Info"), StringUtils::UIString("GlobalInfo", minutes));
}

void LeaderboardsSceneController::GetLeaderboardSummary(LeaderboardType type)
{
    const bool rival = type == LeaderboardType::RIVAL;
    // The type is captured by value in both callbacks, so a retry asks for the same board and the
    // answer is shown under the tab it was requested for.
    ServerCall{.retry = {this, [this, type] { GetLeaderboardSummary(type); }}}.SendUnlessCached(
        {rival ? ServerCacheDataType::RIVAL_LEADERBOARD : ServerCacheDataType::GLOBAL_LEADERBOARD},
        rival ? &RestLibrary::GetRivalLeaderboard : &RestLibrary::GetGlobalLeaderboard,
        {this, [this, type](const LeaderboardResponse& answer) { InitWithSummary(answer, type); }});
}

void LeaderboardsSceneController::InitWithSummary(const LeaderboardResponse& answer, LeaderboardType type)
{
    // Stored first, since ShowMyRow and CountDownToReset work from the member and not from the
    // argument.
    mLeaderboardResponse = answer;
    mLeaderboardList->SetData(answer.leaderboardRows);
    mRivalHighlight->SetHighlight(type == LeaderboardType::RIVAL);
    mGlobalHighlight->SetHighlight(type == LeaderboardType::GLOABL);

    const bool isEmpty = answer.leaderboardRows.empty();
    mNoLeaderboardSection->SetActive(isEmpty);
    mMyRow->Object().SetActive(!isEmpty);
    mTimerText->SetText("");
    // Has to come before the return for an empty board, or the countdown of the previous board
    // would go on writing into the cleared timer text.
    StopAllSequences();
    if (isEmpty)
        return;
    ShowMyRow(type);
    StartSequence(CountDownToReset());
}

void LeaderboardsSceneController::ShowMyRow(LeaderboardType type)
{
    const auto& [myLifeId, startAt, endAt, rows] = mLeaderboardResponse;
    const auto mine = std::ranges::find(rows, myLifeId, &LeaderboardRow::lifeId);
    if (mine != rows.end()) {
        // The player's row in this answer wins. Failing that, the row kept from an earlier board
        // stays, and if there is none, one is made from the profile. So a player found on the
        // rival board but missing from the global one keeps those wins and that banner there, with
        // a dash for the rank.
        mMyRowData = *mine;
    } else if (!mMyRowData) {
        const PlayerResponse& me = GameManager::Instance()->playerProfile;
        mMyRowData = {.lifeId = myLifeId, .nickname = me.playerName, .title = me.title, .banner = me.banner};
    }
    mMyRow->SetData(*mMyRowData, {this, &LeaderboardsSceneController::OnCallbackItemPush});
    // After SetData, which would put the rank back.
    if (mine == rows.end() && type == LeaderboardType::GLOABL)
        mMyRow->ShowRank(false);
}

Sequence LeaderboardsSceneController::CountDownToReset()
{
    co_await CountDown(mTimerText, "LeaderboardResetsIn", mLeaderboardResponse.endAt);
    mTimerText->SetKey("Expired");
}

void LeaderboardsSceneController::OnCallbackItemPush(const LeaderboardRow& row)
{
    // A row without a player, or the player's own, does nothing and makes no sound.
    if (row.lifeId == NetworkPlayerInfo::kNoLifeId || row.lifeId == mLeaderboardResponse.myLifeId ||
        NavigationManager::IsInTransition(false))
        return;
    const ModalMenuNavData navData{
        .mainMenuPanelMovement = BFM_Enums::MenuPanelMovement::MENU_N_TOPBAR,
        .showCallback = &NavigationManager::BeginTransition,
    };
    mModalMenuController->OpenInPlace("Profile",
                                      {{NodeKey::OpponentLifeId, row.lifeId}, {NodeKey::ModalMenuNavData, navData}});
    SoundManager::PlaySoundAndForget(sounds::ui_button);
}

} // namespace game
