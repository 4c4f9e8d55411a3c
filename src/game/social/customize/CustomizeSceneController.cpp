/*
 * Runs the wardrobe: it loads what the player owns, lets cosmetics be tried on and saves the
 * choice. Load reaches InitWithSummary from the cache or from the server. After that mFitting
 * holds the choices and mSelectedLook is what the plush wears. A save sends the fitting, and the
 * answer goes into the profile before the fitting is rebuilt from it.
 */
#include "game/social/customize/CustomizeSceneController.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/app/CentralDispatch.h"
#include "game/app/GameManager.h"
#include "game/app/PrefManager.h"
#include "game/app/SoundManager.h"
#include "game/content/BF_AssetServer.h"
#include "game/frontdoor/home/NicknameDialog.h"
#include "game/match/hud/EmoteSelector.h"
#include "game/server/player/PlayerProfile.h"
#include "game/server/screens/ServerCall.h"
#include "game/social/customize/CustomizeList.h"
#include "game/social/widgets/PlayerUIController.h"
#include "game/ui/navigation/NavigationManager.h"
#include "game/ui/popups/ModalManager.h"
#include "game/ui/widgets/BF_AnimationCurves.h"
#include "game/ui/widgets/ButtonHighlight.h"

namespace game {
namespace {

using CosmeticRarity = BFM_Enums::CosmeticRarity;
using CosmeticType = BFM_Enums::CosmeticType;

constexpr float kSlideSeconds = 0.5f;
constexpr int kNothingSelected = -1;

PlayerResponse& Profile()
{
    return GameManager::Instance()->playerProfile;
}

// Updates the cache and the profile together: the cache can spare the next visit a request, and
// the fitting is rebuilt from the profile.
void Keep(const PlayerClothingResponse& answer)
{
    ServerDataCacheManager::UpdateCacheEntry(ServerCacheDataType::COSMETIC_SUMMARY, answer);
    GameManager::Instance()->UpdatePlayerProfile(answer.playerResponse);
}

void LoadMenuPanel(const char* name, const char* handOverKey = nullptr)
{
    NavigationManager::GoHome();
    NavigationManager::EndTransition();
    // Left as node data before the click is raised, so that it is in place when the panel opens.
    // Null means that the panel gets no hint.
    if (handOverKey)
        NavigationManager::SetNodeDataSpecificKey(handOverKey, true);
    CentralDispatch::OnMenuButtonClicked.Raise({NavigationNodeType::MenuPanel, name});
}

} // namespace

REGISTER_COMPONENT(CustomizeSceneController)

void CustomizeSceneController::OnStart()
{
    // Waits one panel width to the side until InitWithSummary slides it to 0, so the panel stays
    // out of place while the data loads.
    mMainPanel->SetAnchoredPosition({mMainPanel->Width(), 0});
    mDebugButton->SetActive(PrefManager::GetBool(PrefManager::pref_allowDebug));
    mNicknameDialog->OnChanged.Add(this, &CustomizeSceneController::OnNicknameChanged);
    // Done before the answer comes, so that a back press during loading compares a fitting made
    // from the profile and not an empty one.
    InitSelectionsFromPlayerProfile();
    Load();
}

void CustomizeSceneController::Load()
{
    // Cached data skips Keep, which has nothing to add when no new answer has come.
    if (const auto cached =
            ServerDataCacheManager::GetFreshData<PlayerClothingResponse>(ServerCacheDataType::COSMETIC_SUMMARY))
        return InitWithSummary(*cached);
    const auto fill = [this](const PlayerClothingResponse& answer) {
        Keep(answer);
        InitWithSummary(answer);
    };
    ServerCall{.retry = {this, &CustomizeSceneController::Load}}.Send(&RestLibrary::GetCosmeticList, {this, fill});
}

void CustomizeSceneController::InitWithSummary(const PlayerClothingResponse& summary)
{
    for (const ClothingDetailResponse& detail : summary.cosmeticDetailResponse) {
        if (const Cosmetic* item =
                BF_AssetServer::Instance()->GetCosmeticFromDatabases(detail.cosmeticType, detail.bitPos)) {
            // The flags are written to the asset server's own objects, to which the grid's items
            // point as well. A detail without a matching cosmetic is passed over.
            item->Owned = detail.owned;
            item->Disabled = detail.disabled;
        }
    }
    TweenAnchoredX(*mMainPanel, 0, kSlideSeconds).Ease(BF_AnimationCurves::slideOut);

    // Built again although OnStart has made the selections, because Keep may have changed the
    // profile since.
    mSelectedLook = ToPlayerNetworkInfo(Profile());
    InitSelectionsFromPlayerProfile();
    PlayerSetAllToCurrentSelections();
    mEmoteSelector->SetOverrideCallback({this, &CustomizeSceneController::OnCallbackEmoteSelectorChange});

    mSelectedRarity = NavigationManager::TakeNodeValue<CosmeticRarity>(NodeKey::CustomizeStartRarity)
                          .value_or(CosmeticRarity::Common);
    // Set directly and not through OnButtonCosmeticType, which would refresh the list before Init
    // has given it its callback, and would ignore a type that is already selected.
    SetCosmeticType(
        NavigationManager::TakeNodeValue<CosmeticType>(NodeKey::CustomizeStartType).value_or(CosmeticType::Skin));
    mOwnedList->Init({this, &CustomizeSceneController::OnCallbackItemPush});
    RefreshList();
}

void CustomizeSceneController::InitSelectionsFromPlayerProfile()
{
    mFitting = Fitting::Of(Profile(), *BF_AssetServer::Instance());
}

void CustomizeSceneController::PlayerSetAllToCurrentSelections()
{
    for (std::size_t type = 0; type < mFitting.mSelectedCosmetics.size(); ++type) {
        // The index is the type's number. A type with nothing selected keeps what the look already
        // has.
        if (const Cosmetic* item = mFitting.mSelectedCosmetics[type])
            mSelectedLook.SetCosmetic(CosmeticType(type), std::uint8_t(item->BitPos));
    }
    Guarded("Dressing the plush", [this] { mPlayer->SetAll(mSelectedLook); });
}

void CustomizeSceneController::OnButtonCosmeticType(int aType)
{
    if (CosmeticType(aType) == mSelectedCosmeticType)
        return;
    SetCosmeticType(CosmeticType(aType));
    RefreshList();
    SoundManager::PlaySoundAndForget(sounds::ui_button);
}

void CustomizeSceneController::SetCosmeticType(CosmeticType type)
{
    mSelectedCosmeticType = type;
    for (std::size_t tab = 0; tab < mCosmeticTypeTabs.size(); ++tab)
        mCosmeticTypeTabs[tab]->SetHighlight(CosmeticType(tab) == type);

    // An open picker would be left with nothing to put in its slots.
    SwapToEmotePicker(false);
    // Has to follow SwapToEmotePicker, which ends by hiding this UI and can show the equip button.
    // The two lines here set both as the new tab needs them.
    mPlayer->ShowUI(!IsPlayed(type));
    mEquipEmoteButton->SetActive(false);
    // Emotes and emojis are chosen anew on each visit to a tab. The slots in mSelectedEmotes keep
    // what was put into them.
    mFitting.Selected(CosmeticType::Emoji) = nullptr;
    mFitting.Selected(CosmeticType::Emote) = nullptr;

    const CosmeticPlayerSkin* skin = BF_AssetServer::Instance()->PlayerVisualDatabase->GetSkin(mSelectedLook.mSkin);
    // Judges the skin now worn: the warning shows if that skin lists the tab's type among those it
    // blocks. An unknown skin gives no warning.
    mNotCompatibleWarning->SetActive(skin && std::ranges::count(skin->BlocksOtherTypes, type) > 0);
}

void CustomizeSceneController::OnButtonRarity(int aType)
{
    // The exchange stores the new rarity and returns the old one, so pressing the current rarity
    // again changes nothing.
    if (std::exchange(mSelectedRarity, CosmeticRarity(aType)) == CosmeticRarity(aType))
        return;
    RefreshList();
    SoundManager::PlaySoundAndForget(sounds::ui_button);
}

void CustomizeSceneController::RefreshList()
{
    // Null when the type has no selection, as after a change to the emote tab. The list then gets
    // -1 and highlights nothing.
    const Cosmetic* selected = mFitting.Selected(mSelectedCosmeticType);
    mOwnedList->SetData(
        mSelectedCosmeticType,
        WardrobeOrder(BF_AssetServer::Instance()->CosmeticsOfType(mSelectedCosmeticType), mUsingDebugClothingOverride),
        selected ? selected->BitPos : kNothingSelected);
}

void CustomizeSceneController::OnCallbackItemPush(const Cosmetic& item)
{
    // Compares addresses, which works because the grid hands back the same objects that the
    // fitting points to. Pressing an emote again replays it, but skips the sound and the
    // highlight.
    const bool isNew = std::exchange(mFitting.Selected(mSelectedCosmeticType), &item) != &item;
    if (IsPlayed(mSelectedCosmeticType)) {
        CentralDispatch::OnPlayerEmote.Raise({mSelectedCosmeticType, item.BitPos}, mSelectedLook.mPlayerNumber);
        // Anyone can preview an emote, but the button that leads to the slots needs an owned one
        // and stays hidden while the picker is open.
        mEquipEmoteButton->SetActive(item.Owned && !mEmoteSelector->Object().IsActive());
    } else if (isNew) {
        PlayerSetAllToCurrentSelections();
    }
    if (isNew) {
        mOwnedList->UpdateSelected(item.BitPos);
        SoundManager::PlaySoundAndForget(sounds::ui_button);
    }
}

void CustomizeSceneController::OnButtonEquipEmote()
{
    SwapToEmotePicker(true);
    SoundManager::PlaySoundAndForget(sounds::ui_button);
}

void CustomizeSceneController::OnButtonEquipEmoteCancel()
{
    SwapToEmotePicker(false);
    SoundManager::PlaySoundAndForget(sounds::ui_button);
}

void CustomizeSceneController::SwapToEmotePicker(bool picking)
{
    const Cosmetic* selected = mFitting.Selected(mSelectedCosmeticType);
    mEmoteSelector->Object().SetActive(picking);
    // Closing the picker brings the button back if the selected cosmetic is owned, so cancelling
    // allows another try.
    mEquipEmoteButton->SetActive(!picking && selected && selected->Owned);
    mPlayer->ShowAll(!picking, false);
    mPlayer->ShowUI(false);
}

void CustomizeSceneController::OnCallbackEmoteSelectorChange(int index, const PlayerEmoteData&)
{
    const Cosmetic* item = mFitting.Selected(mSelectedCosmeticType);
    // Keeps clothing and cosmetics that aren't owned out of the slots, even though they can be
    // selected in the grid.
    if (!IsPlayed(mSelectedCosmeticType) || !item || !item->Owned)
        return;
    // Throws on an index outside the slots. The change stays in the fitting until it is saved.
    mFitting.mSelectedEmotes.at(index) = {mSelectedCosmeticType, item->BitPos};
    mEmoteSelector->RefreshList(mFitting.mSelectedEmotes);
}

void CustomizeSceneController::OnButtonChangeName()
{
    mNicknameDialog->Open();
}

void CustomizeSceneController::OnNicknameChanged(const std::string&)
{
    // Takes just the name from the new profile. Rebuilding the whole look would undress what the
    // player is trying on.
    mSelectedLook.mName = ToPlayerNetworkInfo(Profile()).mName;
    mPlayer->SetBannerName(mSelectedLook.mName);
    // The new profile has put the saved slots back into an open picker.
    mEmoteSelector->RefreshList(mFitting.mSelectedEmotes);
}

bool CustomizeSceneController::HasSavableChanges() const
{
    return mFitting.HasSavableChanges(Profile());
}

bool CustomizeSceneController::handleBackButton()
{
    // False leaves the step back to the caller. True holds it up, because the save has started and
    // Leave raises the back click once that has succeeded.
    if (!HasSavableChanges())
        return false;
    // An attempt to reach the shop may have set this and then failed to save. Left set, it would
    // send the player to the shop instead of back.
    mGoingToShop = false;
    OnButtonSave();
    return true;
}

void CustomizeSceneController::OnButtonSave()
{
    // In debug mode the server is not asked, and the fitting goes straight into the local profile.
    if (mUsingDebugClothingOverride)
        return SaveLocally();
    // A retry runs the whole method again, so the request is built from the fitting as it is then.
    ServerCall{.retry = {this, &CustomizeSceneController::OnButtonSave}}.Send(
        &RestLibrary::SetCosmeticList, {this, &CustomizeSceneController::SetCosmeticListSuccess},
        mFitting.ToRequest(Profile()));
}

void CustomizeSceneController::SetCosmeticListSuccess(const PlayerClothingResponse& answer)
{
    Keep(answer);
    if (!mGoingToShop)
        return Leave();
    // Brings the fitting in line with the saved profile before the shop opens. Leave does the same
    // on its own path.
    InitSelectionsFromPlayerProfile();
    GoToShop();
}

void CustomizeSceneController::SaveLocally()
{
    mFitting.Dress(Profile());
    ModalManager::ShowInfoPopup("DEBUG", "Debug Saved", "Continue", {this, &CustomizeSceneController::Leave});
}

void CustomizeSceneController::Leave()
{
    // Comes before the click is raised. If the click leads back to handleBackButton, leftover
    // changes could start another save instead of letting the player out.
    InitSelectionsFromPlayerProfile();
    CentralDispatch::OnBackButtonClicked.Raise();
}

void CustomizeSceneController::OnButtonGoToShop()
{
    // Set before saving, because SetCosmeticListSuccess reads it to choose between the shop and
    // the way back.
    mGoingToShop = true;
    if (HasSavableChanges())
        OnButtonSave();
    else
        GoToShop();
}

void CustomizeSceneController::GoToShop()
{
    // Lets the first call through and drops later ones, so a second press doesn't load the store
    // twice.
    if (std::exchange(mClosingScene, true))
        return;
    LoadMenuPanel("Store");
    SoundManager::PlaySoundAndForget(sounds::ui_button);
}

void CustomizeSceneController::OnButtonLoadSeasonPass()
{
    LoadMenuPanel("SeasonPass");
}

void CustomizeSceneController::OnButtonLoadPacks()
{
    // Opens the same panel as GoToShop, but with a key that the panel can read to choose where it
    // starts.
    LoadMenuPanel("Store", NodeKey::StoreFirstTabPacks);
}

void CustomizeSceneController::OnButtonLoadSales()
{
    LoadMenuPanel("Store", NodeKey::StoreFirstTabSaleBundles);
}

void CustomizeSceneController::DebugUnlockItem(const Cosmetic& item)
{
    // Changes the shared object, so the unlock shows wherever that cosmetic is used, until
    // InitWithSummary writes the loaded flags over it.
    item.Owned = true;
    item.Disabled = false;
}

void CustomizeSceneController::OnButtonDebug()
{
    // The flag is static and outlasts this scene. From here on the items show their BitPos in
    // place of the rarity text, and saves stay local.
    mUsingDebugClothingOverride = true;
    mDebugButton->SetActive(false);
    for (std::size_t type = 0; type < mCosmeticTypeTabs.size(); ++type) {
        // Takes each tab's index as a type, as SetCosmeticType does, so the types that have a tab
        // are the ones unlocked.
        for (const Cosmetic* item : BF_AssetServer::Instance()->CosmeticsOfType(CosmeticType(type)))
            DebugUnlockItem(*item);
    }
    RefreshList();
    ModalManager::ShowInfoPopup(
        "DEBUG", "Locally set all items to owned. Saving overrides clothing locally and is not set on server.");
}

} // namespace game
