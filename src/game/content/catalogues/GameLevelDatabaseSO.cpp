/*
 * Finds a level by its id, and from it the scene; the title text is keyed by the id alone.
 */
#include "game/content/catalogues/GameLevelDatabaseSO.h"

#include "game/app/StringUtils.h"
#include "game/content/catalogues/FirstWith.h"

namespace game {

REGISTER_ASSET(GameLevelDatabaseSO)

const GameLevel* GameLevelDatabaseSO::GetLevelByID(int aID) const
{
    // An override wins over any id asked for, even an unknown one. It is a position in the list,
    // not an id, and a negative one falls through to the next.
    if (const LevelOverrides* overrides = LevelOverrides::current) {
        for (const int index : {overrides->ReportLevelIndex(), overrides->ForcedLevelIndex()}) {
            if (index >= 0 && index < std::ssize(GameLevels))
                return &GameLevels[index];
        }
    }
    return FirstWith(GameLevels, &GameLevel::ID, aID);
}

const AssetKey& GameLevelDatabaseSO::GetLevelSceneByID(int aID) const
{
    const GameLevel* level = GetLevelByID(aID);
    if (!level)
        throw DataError(fmt::format("there is no level {}", aID));
    return level->Scene;
}

std::string GameLevelDatabaseSO::GetLevelTitleByID(int aID)
{
    return StringUtils::UIString(TextKeyOf(aID));
}

} // namespace game
