#pragma once

#include "game/Prelude.h"
#include "protocol/BFM_Enums.h"

namespace game {

/// Something that a player can own. Its type and its bit position name it everywhere.
struct Cosmetic {
    int BitPos = 0;
    AssetKey UIImage;
    BFM_Enums::CosmeticRarity Rarity = BFM_Enums::CosmeticRarity::Common;
    /// The customisation screen overwrites these two from the server's clothing list.
    mutable bool Owned = false;
    mutable bool Disabled = true;
};
BOOST_DESCRIBE_STRUCT(Cosmetic, (), (BitPos, UIImage, Rarity, Owned, Disabled))

/// A model that the avatar wears.
struct PlayerVisual : Cosmetic {
    AssetKey Prefab;
    /// The parts of the base rig that it hides.
    std::vector<BFM_Enums::PlayerHideFlag> HideFlagsBase;
};
BOOST_DESCRIBE_STRUCT(PlayerVisual, (Cosmetic), (Prefab, HideFlagsBase))

struct CosmeticPlayerSkin : PlayerVisual {
    AssetKey Material;
    /// The types that are not shown, or not played, while this skin is worn.
    std::vector<BFM_Enums::CosmeticType> BlocksOtherTypes;
    AssetKey OverrideProjectile;
};
BOOST_DESCRIBE_STRUCT(CosmeticPlayerSkin, (PlayerVisual), (Material, BlocksOtherTypes, OverrideProjectile))

struct CosmeticPlayerOutfit : PlayerVisual {
    /// The parts of the skin's model that it hides.
    std::vector<BFM_Enums::PlayerHideFlag> HideFlagsSkin;
};
BOOST_DESCRIBE_STRUCT(CosmeticPlayerOutfit, (PlayerVisual), (HideFlagsSkin))

struct Emoji : Cosmetic {
    /// Shown at the avatar's emoji anchor; empty shows nothing.
    AssetKey Prefab3DEffect;
};
BOOST_DESCRIBE_STRUCT(Emoji, (Cosmetic), (Prefab3DEffect))

struct Emote : Cosmetic {
    AssetKey Animation;
};
BOOST_DESCRIBE_STRUCT(Emote, (Cosmetic), (Animation))

/// Its text is the string "Title" followed by its bit position.
struct Title : Cosmetic {};
BOOST_DESCRIBE_STRUCT(Title, (Cosmetic), ())

struct Banner : Cosmetic {};
BOOST_DESCRIBE_STRUCT(Banner, (Cosmetic), ())

struct Portal : Cosmetic {
    AssetKey Prefab;
};
BOOST_DESCRIBE_STRUCT(Portal, (Cosmetic), (Prefab))

struct Blaster : Cosmetic {
    AssetKey Prefab;
    AssetKey Projectile;
    /// When empty, the catalogue's defaults are played.
    AssetKey IdleAnimationOverride;
    AssetKey RecoilAnimationOverride;
};
BOOST_DESCRIBE_STRUCT(Blaster, (Cosmetic), (Prefab, Projectile, IdleAnimationOverride, RecoilAnimationOverride))

} // namespace game
