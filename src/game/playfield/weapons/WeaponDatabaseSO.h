#pragma once

#include "game/Prelude.h"
#include "protocol/BFM_Enums.h"

namespace game {

struct WeaponSO {
    std::string Name;
    BFM_Enums::WeaponType WeaponType = BFM_Enums::WeaponType::Default;
};
BOOST_DESCRIBE_STRUCT(WeaponSO, (), (Name, WeaponType))

struct WeaponDatabaseSO {
    std::vector<WeaponSO> Weapons;
};
BOOST_DESCRIBE_STRUCT(WeaponDatabaseSO, (), (Weapons))

} // namespace game
