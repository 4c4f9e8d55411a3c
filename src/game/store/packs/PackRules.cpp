/*
 * Works out a pack's ownership, deadline, price and chances from its record and keeps no state;
 * the pack list and the pack page share these rules.
 */
#include "game/store/packs/PackRules.h"

#include "engine/core/TextFormat.h"
#include "game/app/ServerTimeManager.h"
#include "game/app/StaticFunctions.h"

namespace game {

bool OwnsAll(const PackDetail& pack)
{
    // True for a pack without items too.
    return std::ranges::all_of(pack.items, &PackItem::owned);
}

bool HasDeadline(const PackDetail& pack)
{
    // The Unix epoch stands for no deadline, so such a pack never expires.
    return pack.validUntil.ticks != ServerTimeManager::UnixEpoch.ticks;
}

bool HasExpired(const PackDetail& pack)
{
    return HasDeadline(pack) && ServerTimeManager::GetTimeLeft(pack.validUntil).ticks <= 0;
}

std::string PackTimeLeftText(DateTime end)
{
    return StaticFunctions::TimeRemainingStringShort("", end, 2);
}

int SpinCostOf(const PackDetail& pack)
{
    // scCost wins when both are set: 500 and 20 give 500. CurrencyIconOf has to make the same
    // test, or the icon would not fit the amount.
    return pack.scCost > 0 ? pack.scCost : pack.hcCost;
}

const SpriteInCode& CurrencyIconOf(const PackDetail& pack)
{
    return pack.scCost > 0 ? sprites::general_coin : sprites::general_diamond;
}

std::string ChanceText(const PackDetail& pack, const PackItem& item, const std::vector<double>& chances)
{
    const auto isListed = [&](const PackItem& each) { return each.slot >= 1 && each.slot <= std::ssize(chances); };
    // Owned items leave the draw and the rest is scaled up. With chances 0.5, 0.3 and 0.2 and slot
    // 1 owned, 0.5 remains, and slot 2 gets 0.3 / 0.5, which is 60.00%. Slots count from 1.
    double unownedShare = 1;
    for (const PackItem& each : pack.items) {
        if (each.owned && isListed(each))
            unownedShare -= chances[each.slot - 1];
    }
    if (item.owned || !isListed(item) || unownedShare <= 0)
        return {};
    return ToText(chances[item.slot - 1] / unownedShare * 100, "F2") + "%";
}

} // namespace game
