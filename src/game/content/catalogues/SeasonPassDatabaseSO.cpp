/*
 * Looks up a season pass layout by its id, giving null when none has it.
 */
#include "game/content/catalogues/SeasonPassDatabaseSO.h"

#include "game/content/catalogues/FirstWith.h"

namespace game {

REGISTER_ASSET(SeasonPassDatabaseSO)

const SeasonPassLayout* SeasonPassDatabaseSO::GetLayoutByID(int aID) const
{
    return FirstWith(Layouts, &SeasonPassLayout::ID, aID);
}

} // namespace game
