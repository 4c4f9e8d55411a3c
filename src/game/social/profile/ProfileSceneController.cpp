/*
 * Fills the profile menu for the player or for somebody else, as mLifeId decides. OnStart parks
 * the panel off screen, reads the life id, and requests the statistics. Both kinds of answer end
 * in InitWithSummary, which slides the panel in and fills the lists; another player's answer first
 * supplies the plush, the banner and the state of the friend button. ReadLifeId has to run before
 * GetStatsSummary, which picks the request by that id.
 */
#include "game/social/profile/ProfileSceneController.h"

#include "engine/ui/UiTweens.h"
#include "game/app/BF_Logger.h"
#include "game/app/CentralDispatch.h"
#include "game/app/GameManager.h"
#include "game/app/SoundManager.h"
#include "game/app/StringUtils.h"
#include "game/content/scene/SceneAssetManager.h"
#include "game/frontdoor/home/NicknameDialog.h"
#include "game/server/friends/FriendManager.h"
#include "game/server/player/PlayerProfile.h"
#include "game/server/screens/ServerCall.h"
#include "game/social/friends/FriendsSceneController.h"
#include "game/social/widgets/PlayerBannerController.h"
#include "game/social/widgets/PlayerUIController.h"
#include "game/social/widgets/StatListItem.h"
#include "game/ui/menus/ModalMenuController.h"
#include "game/ui/navigation/NavigationManager.h"
#include "game/ui/popups/ModalManager.h"
#include "game/ui/widgets/BF_AnimationCurves.h"

namespace game {
namespace {

// Keeps the unfilled panel out of sight until an answer arrives.
constexpr Vec2 kFarOffScreen{9001, 0};
constexpr float kSlideSeconds = 0.5f;

/// The statistics that are shown as a share of all the items there are.
const std::map<std::string_view, std::int32_t PlayerProfileResponse::*> kMaxima{
    {"skinsOwned", &PlayerProfileResponse::skinsMax},     {"outfitsOwned", &PlayerProfileResponse::outfitsMax},
    {"titlesOwned", &PlayerProfileResponse::titlesMax},   {"bannersOwned", &PlayerProfileResponse::bannersMax},
    {"portalsOwned", &PlayerProfileResponse::portalsMax}, {"blastersOwned", &PlayerProfileResponse::blastersMax},
    {"stickersOwned", &PlayerProfileResponse::emojisMax}, {"emotesOwned", &PlayerProfileResponse::emotesMax},
};

// Narrows each cosmetic number to one byte, so a number has to lie within 0 to 255 to come through
// unchanged. The result carries no life id; later steps use mLifeId instead.
NetworkPlayerInfo LookOf(const OtherPlayerProfileResponse& player)
{
    return {.mPlayerNumber = 1,
            .mSkin = std::uint8_t(player.skin),
            .mOutfit = std::uint8_t(player.outfit),
            .mName = player.playerName,
            .mBanner = std::uint8_t(player.banner),
            .mTitle = std::uint8_t(player.title),
            .mPortal = std::uint8_t(player.portal),
            .mBlaster = std::uint8_t(player.blaster),
            .mLifeId = NetworkPlayerInfo::kNoLifeId};
}

} // namespace

REGISTER_COMPONENT(ProfileSceneController)

void ProfileSceneController::OnStart()
{
    mMainPanel->SetAnchoredPosition(kFarOffScreen);
    mNicknameDialog->OnChanged.Add(this, &ProfileSceneController::OnNameChanged);
    ReadLifeId();
    // The player's own look is known locally and appears before the answer; another player's look
    // comes only with it.
    if (mLifeId == kOwnProfile)
        ShowPlayer(ToPlayerNetworkInfo(GameManager::Instance()->playerProfile));
    GetStatsSummary();
}

void ProfileSceneController::ReadLifeId()
{
    // A missing key is the ordinary way to open one's own profile, so it is not logged. A value of
    // the wrong type also leaves kOwnProfile in place, but with a warning.
    if (!NavigationManager::HasNodeDataSpecificKey(NodeKey::OpponentLifeId))
        return;
    if (const auto lifeId = NavigationManager::TakeNodeValue<std::int64_t>(NodeKey::OpponentLifeId))
        mLifeId = *lifeId;
    else
        BF_Logger::LogWarning("ProfileSceneController:ReadLifeId| Node data error: the value is no life id");
}

void ProfileSceneController::ShowPlayer(const NetworkPlayerInfo& player)
{
    mBanner->Set(player.mName, player.mTitle, player.mBanner);
    mPlayer->SetAll(player);
}

void ProfileSceneController::GetStatsSummary()
{
    // The retry runs this whole method again, which works because mLifeId is already settled and
    // nothing else is changed here.
    const ServerCall call{.retry = {this, &ProfileSceneController::GetStatsSummary}, .popup = {.playSound = false}};
    if (mLifeId == kOwnProfile) {
        call.SendUnlessCached({ServerCacheDataType::PROFILE_SUMMARY}, &RestLibrary::GetPlayerProfile,
                              {this, &ProfileSceneController::InitWithSummary});
    } else {
        // The life id is part of the cache key, which keeps one player's summary apart from
        // another's and from the player's own.
        call.SendUnlessCached({ServerCacheDataType::PROFILE_SUMMARY, mLifeId}, &RestLibrary::GetOtherProfile,
                              {this, &ProfileSceneController::InitWithOpponentSummary},
                              OtherPlayerProfileRequest{mLifeId});
    }
}

void ProfileSceneController::InitWithOpponentSummary(const OtherPlayerProfileResponse& answer)
{
    ShowPlayer(LookOf(answer));
    // Runs for other players only; on the player's own profile the button keeps the state it has
    // in the scene.
    mAddFriendButton->Object().SetActive(FriendManager::IsUnconnected(mLifeId));
    InitWithSummary(answer);
}

void ProfileSceneController::InitWithSummary(const PlayerProfileResponse& answer)
{
    // Begins a transition only if none is running. The end of the slide calls EndTransition in
    // both cases.
    if (!NavigationManager::IsInTransition(false))
        NavigationManager::BeginTransition();
    // Starts exactly one panel width to the side: a panel 800 wide goes from x = 800 to 0.
    mMainPanel->SetAnchoredX(mMainPanel->Width());
    TweenAnchoredX(*mMainPanel, 0, kSlideSeconds)
        .Ease(BF_AnimationCurves::slideOut)
        .OnComplete(&NavigationManager::EndTransition);

    // Hidden on every profile, the player's own included.
    mLeaderboardButton->SetActive(false);
    mPlayerNameEditButton->SetActive(mLifeId == kOwnProfile);
    mPlayerNameEditButtonBanner->SetInteractable(mLifeId == kOwnProfile);
    ShowHistory(answer.matchPlacementHistory);
    ShowStatistics(answer);
}

void ProfileSceneController::ShowHistory(const std::vector<std::int32_t>& placements)
{
    mNoHistoryText->SetActive(placements.empty());
    // Items are added without clearing the parent, so a second call would append the placements
    // again.
    for (const std::int32_t place : placements) {
        const Ref<SceneObject> item = Instantiate(mHistoryTemplate, mHistoryParent.Get());
        // The template needs a child named "Placement" with an Image. The wedge goes to the Image
        // that the search from the item itself yields, so the arrangement of images in the
        // template matters.
        item->FindChild("Placement")
            ->GetComponent<Image>()
            ->SetSprite(SceneAssetManager::GetSprite(sprites::profile_matchHistory(place)));
        item->GetComponentInChildren<Image>()->SetSprite(
            SceneAssetManager::GetSprite(sprites::profile_matchhistory_wedge(place)));
    }
}

void ProfileSceneController::ShowStatistics(const PlayerProfileResponse& answer)
{
    for (const PlayerStat& stat : answer.playerStats) {
        std::vector<FormatArgument> values{FormatArgument(stat.value)};
        // For "skinsOwned" with a value of 12 and a skinsMax of 40, the item gets the arguments 12
        // and 40. A key outside kMaxima gets its value alone.
        if (const auto maximum = kMaxima.find(stat.key); maximum != kMaxima.end())
            values.emplace_back(answer.*maximum->second);
        Instantiate(mStatItemTemplate, mStatItemParent.Get())->Init(stat, values);
    }
}

void ProfileSceneController::OnButtonChangeName()
{
    // A changed name comes back through the dialog's OnChanged, which OnStart has tied to
    // OnNameChanged.
    mNicknameDialog->Open();
}

void ProfileSceneController::OnNameChanged(const std::string& name)
{
    mPlayer->SetBannerName(name);
}

void ProfileSceneController::OnAddFriendButton()
{
    const auto onFailure = [](const RestResponseError& error) {
        // Raised before the error is shown, so that the progress display is told to end first.
        CentralDispatch::OnProgressDone.Raise();
        FriendsSceneController::ShowFriendError(error);
    };
    RestLibrary{}.SendFriendRequest({this, &ProfileSceneController::OnFriendRequestSent}, {this, onFailure},
                                    FriendBase{.lifeId = mLifeId});
}

void ProfileSceneController::OnFriendRequestSent(const FriendResponse& answer)
{
    ModalManager::showToast(StringUtils::UIString("FriendSentHeader"), StringUtils::UIString("FriendSentBody"));
    // The button stays visible but can't be tapped again once the request has been answered.
    mAddFriendButton->SetInteractable(false);
    FriendManager::UpdateFromFriendResponse(answer);
}

void ProfileSceneController::OnCompetitiveInfoButton()
{
    ModalManager::ShowInfoPopup(StringUtils::UIString("Info"), StringUtils::UIString("StatInfoBody"));
    SoundManager::PlaySoundAndForget(sounds::ui_button);
}

void ProfileSceneController::OnLeaderboardButton()
{
    // Needs a ModalMenuController on the same object as this component.
    GetComponent<ModalMenuController>()->OpenInPlace("Leaderboards");
    SoundManager::PlaySoundAndForget(sounds::ui_button);
}

} // namespace game
