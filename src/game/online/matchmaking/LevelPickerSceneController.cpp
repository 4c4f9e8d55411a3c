/*
 * Plays the level reveal and then hands over to the match. OnStart sets up the players and starts
 * Reveal, which fills a strip of cards in random order and, for each drawn level, spins the strip
 * to it and shows it among the picks. The levels come from the GameStartData in the navigation
 * node, so the card order may differ between peers while the result is the same. mWrappedCards is
 * carried from one spin to the next and never reset, as each spin goes on from where the last one
 * stopped.
 */
#include "game/online/matchmaking/LevelPickerSceneController.h"

#include "engine/ui/UiTweens.h"
#include "game/app/SoundManager.h"
#include "game/content/BF_AssetServer.h"
#include "game/match/GameStartData.h"
#include "game/online/matchmaking/LevelDraw.h"
#include "game/online/matchmaking/LevelSelectItem.h"
#include "game/online/session/NetworkSceneLoader.h"
#include "game/online/session/ZRNetworkSceneManager.h"
#include "game/playfield/avatar/PlayerController.h"
#include "game/social/widgets/PlayerUIController.h"
#include "game/ui/navigation/NavigationManager.h"

namespace game {
namespace {

constexpr std::size_t kPlayersOnTheLeft = 2;
constexpr int kFirstSelected = 2;
/// With fewer, the window would show the strip's end.
constexpr int kFewestCards = 5;
constexpr float kSpinSeconds = 3;
constexpr double kPauseSeconds = 1;
constexpr double kDepartureSeconds = 2;

const GameLevelDatabaseSO& Levels()
{
    return *BF_AssetServer::Instance()->GameLevelDatabase;
}

} // namespace

REGISTER_COMPONENT(LevelPickerSceneController)

void LevelPickerSceneController::OnStart()
{
    for (const NetworkPlayerInfo& seat : ZRNetworkSceneManager::Instance()->mPlayerInfos) {
        // mPlayers grows within the loop, so the first two seats go to the left and the rest to
        // the right.
        const Ref<SceneObject> side = mPlayers.size() < kPlayersOnTheLeft ? mPlayerParent1 : mPlayerParent2;
        const auto player =
            Instantiate(mPlayerTemplate.Get(), side.Get())->GetComponentInChildren<PlayerUIController>();
        player->SetAll(seat);
        player->AllowBotEmotes();
        mPlayers.push_back(player);
    }
    // value() throws when the node holds no GameStartData, so it has to be set before this scene
    // opens.
    StartSequence(Reveal(NavigationManager::GetNodeValue<GameStartData>(NodeKey::GameStartData).value().mGameLevelIDs));
}

Sequence LevelPickerSceneController::Reveal(std::vector<int> levels)
{
    for (std::size_t round = 0; round < levels.size(); ++round) {
        mPickedItems.push_back(AddCard(*mPickedLevelsParent));
        mPickedItems.back()->Object().SetName(fmt::format("Pick{}", round + 1));
        mPickedItems.back()->ShowPanel(false);
    }
    const std::vector<int> order = SpinOrder(levels, ActiveLevelIds(Levels()), Random::Shared());
    FillStrip(order);
    co_await Seconds(kPauseSeconds);

    for (std::size_t round = 0; round < levels.size(); ++round) {
        // With the order {7, 3, 9}, level 9 gives position 2. A level missing from the order would
        // give 3, which is no card.
        const int position = int(std::ranges::find(order, levels[round]) - order.begin());
        co_await SpinTo(position, int(order.size()));
        ShowPick(*mPickedItems[round], levels[round]);
        co_await Seconds(kPauseSeconds);
    }
    co_await Depart();
}

Ref<LevelSelectItem> LevelPickerSceneController::AddCard(SceneObject& parent)
{
    return Instantiate(mCardTemplate.Get(), &parent)->GetComponent<LevelSelectItem>();
}

void LevelPickerSceneController::FillStrip(const std::vector<int>& order)
{
    // Whole copies of the order are added, so that the pattern repeats without a gap: three levels
    // make six cards. An empty order would never reach five, hence the check.
    while (!order.empty() && mLevelSelectorParent->ChildCount() < kFewestCards) {
        for (const int level : order)
            AddCard(*mLevelSelectorParent)->Init(Levels().GetLevelByID(level));
    }
}

Sequence LevelPickerSceneController::SpinTo(int position, int cardCount)
{
    const float width = RectTransform::Of(mLevelSelectorParent->Child(0)).Width();
    // The start index and the target both count from mWrappedCards, so the last card passed may
    // still be unwrapped when a spin ends. With cards 100 wide, 11 wrapped and a length of 9, the
    // strip runs to -2000.
    const int length = SpinLength(kFirstSelected + mWrappedCards, position, cardCount);
    const Tween spin =
        TweenAnchoredX(*mSelectScroller, -width * float(mWrappedCards + length), kSpinSeconds).Ease(Ease::InOutCubic);
    while (spin.IsRunning()) {
        co_await NextFrame();
        // One frame may pass several cards, hence a loop. Moving the inner strip right by one
        // width makes up for the first card's place, which the others would otherwise slide into.
        while (mSelectScroller->AnchoredPosition().x < -width * float(mWrappedCards + 1)) {
            ++mWrappedCards;
            mSelectSubScroller->SetAnchoredPosition(mSelectSubScroller->AnchoredPosition() + Vec2(width, 0));
            mLevelSelectorParent->Child(0).SetAsLastSibling();
        }
        SoundManager::PlaySoundAndForget(sounds::ui_level_select_rise);
    }
}

void LevelPickerSceneController::ShowPick(LevelSelectItem& card, int level)
{
    card.Init(Levels().GetLevelByID(level));
    card.ShowPanel(true);
    SoundManager::PlaySoundAndForget(sounds::ui_level_select_hit);
    TweenScale(card.Object(), 1.1f, 0.25f).Loops(2, TweenLoop::Yoyo);
    TweenAnchoredY(*mPickerArrow, -10, 1 / 7.0f).Ease(Ease::Linear).Loops(4, TweenLoop::Yoyo);
}

Sequence LevelPickerSceneController::Depart()
{
    SoundManager::FireCustomEvent(audioEvents::player_portal_go_levelpicker);
    for (const Ref<PlayerUIController>& player : mPlayers)
        player->mPlayer->SetAnimationTrigger("doPortalDepart");
    co_await Seconds(kDepartureSeconds);

    const Ref<ZRNetworkSceneManager> session = ZRNetworkSceneManager::Instance();
    // The session may have ended during the wait, and only its owner sends the call that loads the
    // match.
    if (!session || !session->IsOwner())
        co_return;
    NetworkSceneLoader::Instance()->LoadGameModeClientRpc();
    SoundManager::FireCustomEvent(audioEvents::music_lobby_stop);
    SoundManager::TriggerPlaylistClip(songs::music_load);
}

} // namespace game
