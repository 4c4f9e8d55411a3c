#pragma once

#include "game/Prelude.h"
#include "protocol/BFM_Enums.h"

namespace game {

/// A title for the seat that was best at one statistic.
struct Accolade {
    std::uint8_t ID = 0;
    BFM_Enums::Stat StatToCompare{};
    BFM_Enums::CompareMethod CompareMethod = BFM_Enums::CompareMethod::Highest;
};
BOOST_DESCRIBE_STRUCT(Accolade, (), (ID, StatToCompare, CompareMethod))

struct AccoladeDatabaseSO {
    std::vector<Accolade> Accolades;
};
BOOST_DESCRIBE_STRUCT(AccoladeDatabaseSO, (), (Accolades))

} // namespace game
