#pragma once

#include "game/content/catalogues/Cosmetic.h"

// Each lookup gives the first entry with that bit position, or null.

namespace game {

struct PlayerVisualsDatabaseSO {
    static constexpr const char* kKey = "catalogues/player_visuals";

    AssetKey BaseRig;
    /// The overlay of a slimed avatar.
    AssetKey SlimeOutfit;
    std::vector<AssetKey> Accessories;
    std::vector<CosmeticPlayerSkin> Skins;
    std::vector<CosmeticPlayerOutfit> Outfits;

    const CosmeticPlayerSkin* GetSkin(int aBitPos) const;
    const CosmeticPlayerOutfit* GetOutfit(int aBitPos) const;
    /// Null for any type but a skin or an outfit.
    const PlayerVisual* GetCosmetic(BFM_Enums::CosmeticType aCosmeticType, int aBitPos) const;
    /// Throws when there is no such index.
    const AssetKey& GetAccessory(int aAccessoryIndex) const { return Accessories.at(aAccessoryIndex); }

    /// Loads the base rig of the asset server's catalogue into its `mBaseRigPreLoaded`, anew at each call.
    static void PreLoadRig(Callback<> aLoadFinished = {});
    mutable Ref<SceneObject> mBaseRigPreLoaded;
};
BOOST_DESCRIBE_STRUCT(PlayerVisualsDatabaseSO, (), (BaseRig, SlimeOutfit, Accessories, Skins, Outfits))

struct EmojiDatabaseSO {
    static constexpr const char* kKey = "catalogues/emojis";

    std::vector<Emoji> Emojis;

    const Emoji* GetEmojiByBitPos(int aBitPos) const;
};
BOOST_DESCRIBE_STRUCT(EmojiDatabaseSO, (), (Emojis))

struct EmoteDatabaseSO {
    static constexpr const char* kKey = "catalogues/emotes";

    std::vector<Emote> Emotes;

    const Emote* GetEmoteByBitPos(int aBitPos) const;
};
BOOST_DESCRIBE_STRUCT(EmoteDatabaseSO, (), (Emotes))

struct TitleDatabaseSO {
    static constexpr const char* kKey = "catalogues/titles";

    std::vector<Title> Titles;

    const Title* GetTitleByBitPos(int aBitPos) const;
    static std::string TextKeyOf(int aBitPos) { return fmt::format("Title{}", aBitPos); }
    static std::string GetTitleTextByBitPos(int aBitPos);
};
BOOST_DESCRIBE_STRUCT(TitleDatabaseSO, (), (Titles))

struct BannerDatabaseSO {
    static constexpr const char* kKey = "catalogues/banners";

    std::vector<Banner> Banners;

    const Banner* GetBannerByBitPos(int aBitPos) const;
};
BOOST_DESCRIBE_STRUCT(BannerDatabaseSO, (), (Banners))

struct PortalDatabaseSO {
    static constexpr const char* kKey = "catalogues/portals";

    std::vector<Portal> Portals;

    const Portal* GetPortalByBitPos(int aBitPos) const;
    /// For a portal that is shown outside a match: switches off what hides a plush that sinks into it.
    static void DisableOcclusion(SceneObject* aPortal);
};
BOOST_DESCRIBE_STRUCT(PortalDatabaseSO, (), (Portals))

struct BlasterDatabaseSO {
    static constexpr const char* kKey = "catalogues/blasters";

    AssetKey IdleAnimationDefault;
    AssetKey RecoilAnimationDefault;
    std::vector<Blaster> Blasters;

    const Blaster* GetBlasterByBitPos(int aBitPos) const;
    const AssetKey& GetBlasterIdle(const Blaster& aBlaster) const;
    const AssetKey& GetBlasterRecoil(const Blaster& aBlaster) const;
};
BOOST_DESCRIBE_STRUCT(BlasterDatabaseSO, (), (IdleAnimationDefault, RecoilAnimationDefault, Blasters))

/// The seven catalogues as one. The game reaches them through `BF_AssetServer`, which is one of these.
struct CosmeticCatalogues {
    Asset<PlayerVisualsDatabaseSO> PlayerVisualDatabase;
    Asset<EmojiDatabaseSO> EmojiDatabase;
    Asset<EmoteDatabaseSO> EmoteDatabase;
    Asset<TitleDatabaseSO> TitleDatabase;
    Asset<BannerDatabaseSO> BannerDatabase;
    Asset<PortalDatabaseSO> PortalDatabase;
    Asset<BlasterDatabaseSO> BlasterDatabase;

    /// The entries of one type in list order; none for a value that is no type, or before the catalogue is loaded.
    std::vector<const Cosmetic*> CosmeticsOfType(BFM_Enums::CosmeticType aType) const;
    const Cosmetic* GetCosmeticFromDatabases(BFM_Enums::CosmeticType aType, int aBitPos) const;
    int GetCosmeticDatabseCount(BFM_Enums::CosmeticType aType) const { return int(CosmeticsOfType(aType).size()); }
};

} // namespace game
