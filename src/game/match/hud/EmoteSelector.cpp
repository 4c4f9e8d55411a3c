/*
 * Shows the player's emotes as slots and sends the one that is pressed. The selector adds slots
 * until the profile's emotes fit, and fills them again whenever the profile changes. A pressed
 * slot hands its index and data to OnEmotePressed, which passes them to an override callback if
 * there is one and otherwise sends the emote over the network.
 */
#include "game/match/hud/EmoteSelector.h"

#include "engine/ui/Image.h"
#include "game/app/GameManager.h"
#include "game/app/SoundManager.h"
#include "game/content/BF_AssetServer.h"
#include "game/online/services/NetworkEmoteManager.h"
#include "game/server/tasks/TaskManager.h"

namespace game {

REGISTER_COMPONENT(EmoteListItem)
REGISTER_COMPONENT(EmoteSelector)

void EmoteListItem::Init(const PlayerEmoteData& aEmote, int aIndex, EmotePressCallback aPressCallback)
{
    mEmoteData = aEmote;
    mIndex = aIndex;
    mPressCallback = std::move(aPressCallback);

    using enum BFM_Enums::CosmeticType;
    // The data and callback are already stored, so a slot of another type can still be pressed; it
    // just loads no icon.
    if (aEmote.cosmeticType != Emote && aEmote.cosmeticType != Emoji)
        return;
    const Ref<BF_AssetServer> server = BF_AssetServer::Instance();
    if (const Cosmetic* entry = server->GetCosmeticFromDatabases(aEmote.cosmeticType, aEmote.bitPos))
        server->LoadSpriteAsync(entry->UIImage, mIcon);
}

void EmoteListItem::OnButtonPress()
{
    // A copy, since the receiver may fill this slot anew.
    mPressCallback(mIndex, PlayerEmoteData(mEmoteData));
}

void EmoteSelector::OnEnable()
{
    GameManager::Instance()->PlayerProfileUpdated.Add(this, &EmoteSelector::OnPlayerProfileUpdated);
}

void EmoteSelector::OnStart()
{
    // Slots already in the list are kept and only the shortfall is created. The name uses the size
    // after adding, so the first slot of an empty list is EmoteSlot1.
    while (mEmoteList.size() < GameManager::Instance()->playerProfile.emotes.size()) {
        mEmoteList.push_back(Instantiate(mSlotTemplate, mEmoteParent.Get()));
        mEmoteList.back()->Object().SetName(fmt::format("EmoteSlot{}", mEmoteList.size()));
    }
    OnPlayerProfileUpdated();
    ShowList(false);
}

void EmoteSelector::OnDisable()
{
    // The manager may already be gone when this is switched off.
    if (const Ref<GameManager> game = GameManager::Instance())
        game->PlayerProfileUpdated.RemoveAll(this);
}

void EmoteSelector::OnPlayerProfileUpdated()
{
    RefreshList(GameManager::Instance()->playerProfile.emotes);
}

void EmoteSelector::RefreshList(const std::vector<PlayerEmoteData>& aEmoteList)
{
    // The two lists can differ in length after a profile change. Slots beyond the emotes keep what
    // they showed.
    for (std::size_t i = 0; i < std::min(mEmoteList.size(), aEmoteList.size()); ++i)
        mEmoteList[i]->Init(aEmoteList[i], int(i), {this, &EmoteSelector::OnEmotePressed});
}

void EmoteSelector::ShowList(bool aShow)
{
    if (mOpenButton)
        mOpenButton->SetActive(!aShow);
    if (mOpenedSection)
        mOpenedSection->SetActive(aShow);
    if (aShow)
        SoundManager::PlaySoundAndForget(sounds::ui_button);
}

void EmoteSelector::OnEmotePressed(int aIndex, const PlayerEmoteData& aEmotePressed)
{
    // The override comes first, so empty slots and quick repeats reach it too.
    if (mOverridePressCallback) {
        mOverridePressCallback(aIndex, aEmotePressed);
        SoundManager::PlaySoundAndForget(sounds::ui_button);
        return;
    }
    const double millisecondsSinceSend = (Time::Utc() - mLastEmojiSendTime).TotalSeconds() * 1000;
    // Despite its name, the limit is the shortest gap between two sends: at 2000, a press after
    // 1500 ms is dropped. A dropped press leaves the list open and does not restart the wait.
    if (aEmotePressed.bitPos == PlayerEmoteData::EMPTY_BITPOS || millisecondsSinceSend < mEmojiMaxSendRateMilliseconds)
        return;

    mLastEmojiSendTime = Time::Utc();
    NetworkEmoteManager::Instance()->DoEmoteNetworked(aEmotePressed);
    ShowList(false);
    TaskManager::AddToTask(TaskType::Emote);
    SoundManager::PlaySoundAndForget(sounds::ui_button);
}

} // namespace game
