#pragma once

#include "engine/content/NamesInCode.h"
#include "game/online/records/Seats.h"

// Every sprite that the code asks the scene's `SpriteManager` for by name. The packer refuses one that no scene's
// `SpriteManager` has.

namespace game {

using SpriteInCode = NameInCode<"sprite">;
/// A sprite's name that content gives.
using SpriteName = Mentioned<"sprite">;

namespace sprites {

/// The places of a match, from 1 to 4.
std::vector<int> Places(World& world);

inline const SpriteInCode app_splash{"app_splash"};
inline const SpriteInCode battlepass_claimreward_coin{"battlepass_claimreward_coin"};
inline const SpriteInCode battlepass_claimreward_diamond{"battlepass_claimreward_diamond"};
inline const SpriteInCode challenges_coin{"challenges_coin"};
inline const SpriteInCode challenges_diamond{"challenges_diamond"};
inline const SpriteInCode general_coin{"general_coin"};
inline const SpriteInCode general_diamond{"general_diamond"};
inline const SpriteInCode general_wallet_star{"general_wallet_star"};
inline const SpriteInCode ico_checkmark{"ico_checkmark"};
inline const SpriteInCode ico_lock{"ico_lock"};
inline const SpriteInCode ico_timer{"ico_timer"};
inline const SpriteInCode menu_asset_icon_spritesheet_0{"menu-asset-icon-spritesheet_0"};
inline const SpriteInCode menu_asset_icon_spritesheet_3{"menu-asset-icon-spritesheet_3"};
inline const SpriteInCode pack_placeholder{"pack_placeholder"};
inline const SpriteInCode pb_asset_badge_common{"pb_asset_badge_common"};
inline const SpriteInCode pb_asset_badge_epic{"pb_asset_badge_epic"};
inline const SpriteInCode pb_asset_badge_legendary{"pb_asset_badge_legendary"};
inline const SpriteInCode pb_asset_badge_rare{"pb_asset_badge_rare"};
inline const SpriteInCode questionmark{"questionmark"};

inline const NamePatternInCode<"sprite", int> gameplay_position{"gameplay_position_{}", &Places};
inline const NamePatternInCode<"sprite", int> profile_matchHistory{"profile_matchHistory_{}", &Places};
inline const NamePatternInCode<"sprite", int> profile_matchhistory_wedge{"profile_matchhistory_wedge_{}", &Places};

} // namespace sprites

} // namespace game
