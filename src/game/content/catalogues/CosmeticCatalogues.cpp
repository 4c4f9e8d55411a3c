/*
 * Finds cosmetics by bit position, either in a single catalogue or, given a type, across all
 * seven. The single lookups scan their own list through `FirstWith`; the combined ones first
 * gather a list as pointers to its `Cosmetic` part, so that one search serves every type. Both
 * hand out pointers into the catalogues' lists and not copies, so a result must not outlive its
 * catalogue. The rest helps to show what was found: it loads the base rig, picks blaster
 * animations and prepares portals.
 */
#include "game/content/catalogues/CosmeticCatalogues.h"

#include "game/app/StringUtils.h"
#include "game/content/BF_AssetServer.h"
#include "game/content/catalogues/FirstWith.h"

namespace game {
namespace {

using CosmeticType = BFM_Enums::CosmeticType;

// A catalogue that is not loaded counts as empty. The loop variable has to stay a reference, since
// the address of a copy would dangle.
template <class Catalogue, class Entry>
std::vector<const Cosmetic*> EntriesOf(const Asset<Catalogue>& catalogue, std::vector<Entry> Catalogue::*list)
{
    std::vector<const Cosmetic*> entries;
    if (catalogue) {
        for (const Entry& entry : *catalogue.*list)
            entries.push_back(&entry);
    }
    return entries;
}

} // namespace

REGISTER_ASSET(PlayerVisualsDatabaseSO)
REGISTER_ASSET(EmojiDatabaseSO)
REGISTER_ASSET(EmoteDatabaseSO)
REGISTER_ASSET(TitleDatabaseSO)
REGISTER_ASSET(BannerDatabaseSO)
REGISTER_ASSET(PortalDatabaseSO)
REGISTER_ASSET(BlasterDatabaseSO)

const CosmeticPlayerSkin* PlayerVisualsDatabaseSO::GetSkin(int aBitPos) const
{
    return FirstWith(Skins, &Cosmetic::BitPos, aBitPos);
}

const CosmeticPlayerOutfit* PlayerVisualsDatabaseSO::GetOutfit(int aBitPos) const
{
    return FirstWith(Outfits, &Cosmetic::BitPos, aBitPos);
}

const PlayerVisual* PlayerVisualsDatabaseSO::GetCosmetic(CosmeticType aCosmeticType, int aBitPos) const
{
    if (aCosmeticType == CosmeticType::Skin)
        return GetSkin(aBitPos);
    return aCosmeticType == CosmeticType::Outfit ? GetOutfit(aBitPos) : nullptr;
}

// Being static, it works on the asset server's catalogue and not on an instance of the caller's
// choice.
void PlayerVisualsDatabaseSO::PreLoadRig(Callback<> aLoadFinished)
{
    const Ref<BF_AssetServer> server = BF_AssetServer::Instance();
    const Asset<PlayerVisualsDatabaseSO> visuals = server->PlayerVisualDatabase;
    // A null catalogue here means that the calls came in the wrong order, hence a `logic_error`
    // and not a `DataError`.
    if (!visuals)
        throw std::logic_error("the rig is wanted before the catalogues are loaded");
    server->LoadAsync<SceneObject>(visuals->BaseRig, Unowned([visuals, aLoadFinished](Ref<SceneObject> rig) {
                                       // The rig is stored before the callback runs, so the
                                       // callback can already use it. The field is mutable because
                                       // the catalogue is otherwise read-only.
                                       visuals->mBaseRigPreLoaded = rig;
                                       aLoadFinished();
                                   }));
}

const Emoji* EmojiDatabaseSO::GetEmojiByBitPos(int aBitPos) const
{
    return FirstWith(Emojis, &Cosmetic::BitPos, aBitPos);
}

const Emote* EmoteDatabaseSO::GetEmoteByBitPos(int aBitPos) const
{
    return FirstWith(Emotes, &Cosmetic::BitPos, aBitPos);
}

const Title* TitleDatabaseSO::GetTitleByBitPos(int aBitPos) const
{
    return FirstWith(Titles, &Cosmetic::BitPos, aBitPos);
}

// Does not look into `Titles`: the key follows from the number alone, whether or not such a title
// is listed.
std::string TitleDatabaseSO::GetTitleTextByBitPos(int aBitPos)
{
    return StringUtils::UIString(TextKeyOf(aBitPos));
}

const Banner* BannerDatabaseSO::GetBannerByBitPos(int aBitPos) const
{
    return FirstWith(Banners, &Cosmetic::BitPos, aBitPos);
}

const Portal* PortalDatabaseSO::GetPortalByBitPos(int aBitPos) const
{
    return FirstWith(Portals, &Cosmetic::BitPos, aBitPos);
}

// Walks the whole tree below the portal and goes on beneath a match, so every volume of that name
// is switched off. The object passed in is not itself tested by name.
void PortalDatabaseSO::DisableOcclusion(SceneObject* aPortal)
{
    if (!aPortal)
        return;
    for (const Ref<SceneObject>& child : aPortal->Children()) {
        if (child->Name() == "plushieOcclusionVolume")
            child->SetActive(false);
        DisableOcclusion(child);
    }
}

const Blaster* BlasterDatabaseSO::GetBlasterByBitPos(int aBitPos) const
{
    return FirstWith(Blasters, &Cosmetic::BitPos, aBitPos);
}

// The reference points into either the blaster or this catalogue, so both must outlive its use.
const AssetKey& BlasterDatabaseSO::GetBlasterIdle(const Blaster& aBlaster) const
{
    return aBlaster.IdleAnimationOverride.empty() ? IdleAnimationDefault : aBlaster.IdleAnimationOverride;
}

const AssetKey& BlasterDatabaseSO::GetBlasterRecoil(const Blaster& aBlaster) const
{
    return aBlaster.RecoilAnimationOverride.empty() ? RecoilAnimationDefault : aBlaster.RecoilAnimationOverride;
}

// Skins and outfits come from the same catalogue but from different lists. Each call builds a new
// vector, and so does `GetCosmeticDatabseCount`, which merely takes its size.
std::vector<const Cosmetic*> CosmeticCatalogues::CosmeticsOfType(CosmeticType aType) const
{
    switch (aType) {
    case CosmeticType::Skin:
        return EntriesOf(PlayerVisualDatabase, &PlayerVisualsDatabaseSO::Skins);
    case CosmeticType::Outfit:
        return EntriesOf(PlayerVisualDatabase, &PlayerVisualsDatabaseSO::Outfits);
    case CosmeticType::Emoji:
        return EntriesOf(EmojiDatabase, &EmojiDatabaseSO::Emojis);
    case CosmeticType::Emote:
        return EntriesOf(EmoteDatabase, &EmoteDatabaseSO::Emotes);
    case CosmeticType::Banner:
        return EntriesOf(BannerDatabase, &BannerDatabaseSO::Banners);
    case CosmeticType::Title:
        return EntriesOf(TitleDatabase, &TitleDatabaseSO::Titles);
    case CosmeticType::Portal:
        return EntriesOf(PortalDatabase, &PortalDatabaseSO::Portals);
    case CosmeticType::Blaster:
        return EntriesOf(BlasterDatabase, &BlasterDatabaseSO::Blasters);
    default:
        return {};
    }
}

const Cosmetic* CosmeticCatalogues::GetCosmeticFromDatabases(CosmeticType aType, int aBitPos) const
{
    const std::vector<const Cosmetic*> entries = CosmeticsOfType(aType);
    const auto found = std::ranges::find(entries, aBitPos, &Cosmetic::BitPos);
    // `*found` is a pointer to the entry in the catalogue, so it stays good after the local vector
    // is gone.
    return found != entries.end() ? *found : nullptr;
}

} // namespace game
