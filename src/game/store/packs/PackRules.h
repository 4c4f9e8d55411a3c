#pragma once

#include "game/app/SpriteNames.h"
#include "protocol/records/Cosmetics.h"
#include "protocol/records/Packs.h"

namespace game {

bool OwnsAll(const PackDetail& pack);
bool HasDeadline(const PackDetail& pack);
bool HasExpired(const PackDetail& pack);
std::string PackTimeLeftText(DateTime end);
int SpinCostOf(const PackDetail& pack);
/// The scene sprite's name.
const SpriteInCode& CurrencyIconOf(const PackDetail& pack);

/// An item's chance among those that are not owned, as "60.00%". Empty when it is owned or has no chance listed.
std::string ChanceText(const PackDetail& pack, const PackItem& item, const std::vector<double>& chances);

} // namespace game
