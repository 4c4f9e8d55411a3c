/*
 * Splits one localised text at its first colon into a header and a value, and strips the spaces
 * from the value: "Wins: 1 200" gives "Wins" and "1200".
 */
#include "game/social/widgets/StatListItem.h"

#include "engine/ui/Text.h"
#include "game/app/StringUtils.h"

namespace game {

REGISTER_COMPONENT(StatListItem)

void StatListItem::Init(const PlayerStat& aStat, const std::vector<FormatArgument>& aParms)
{
    const std::string text = StringUtils::UIStringList("Stat_" + aStat.key, aParms);
    const std::size_t colon = text.find(':');
    std::string value = colon == std::string::npos ? "" : text.substr(colon + 1);
    std::erase(value, ' ');
    mHeaderText->SetText(text.substr(0, colon));
    mStatText->SetText(value);
}

} // namespace game
