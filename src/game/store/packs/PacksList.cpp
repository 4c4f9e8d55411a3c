/*
 * Fills the pack cards and feeds them to a list view. PacksList keeps the packs and fills a card
 * by its index; the card then sets its own price, picture and countdown.
 */
#include "game/store/packs/PacksList.h"

#include "game/content/BF_AssetServer.h"
#include "game/content/scene/SceneAssetManager.h"
#include "game/server/packs/PacksDatabaseSO.h"
#include "game/store/packs/PackRules.h"
#include "game/store/shell/OfferCountdown.h"

namespace game {

REGISTER_COMPONENT(PacksListItem)
REGISTER_COMPONENT(PacksList)

void PacksListItem::SetData(const PackDetail& pack, OnPackChosen callback)
{
    mData = pack;
    mButtonPressCallback = std::move(callback);
    mCurrencyImage->SetSprite(SceneAssetManager::GetSprite(CurrencyIconOf(pack)));
    mCostText->SetText(std::to_string(SpinCostOf(pack)));
    const Ref<BF_AssetServer> assets = BF_AssetServer::Instance();
    if (const PackSO* art = assets->PacksDatabase->GetPackByBitPos(pack.packId)) {
        assets->LoadSpriteAsync(art->UISprite, mPackImage);
        mPackName->SetText(art->GetTitleText());
    }
    mAllOwned->SetActive(OwnsAll(pack));
    mTimer->SetActive(HasDeadline(pack));
    // Ends the countdown of the pack shown before, so that two do not write to one timer.
    StopAllSequences();
    if (HasDeadline(pack))
        StartSequence(Countdown());
}

Sequence PacksListItem::Countdown()
{
    co_await OfferCountdown(mTimerText, mData.validUntil, &PackTimeLeftText);
    // A card whose offer has run out can no longer be pressed.
    GetComponent<Button>()->SetEnabled(false);
}

void PacksList::SetData(std::vector<PackDetail> packs)
{
    mData = std::move(packs);
    // The packs and the controller have to be in place before the adapter is initialized, since it
    // gets its cards through them.
    mListViewAdapter->setContentController(this);
    mListViewAdapter->initialize();
}

void PacksList::updateListItemData(int index, SceneObject& item)
{
    // at() throws for an index outside the list.
    item.GetComponent<PacksListItem>()->SetData(mData.at(index), mButtonPressCallback);
}

} // namespace game
