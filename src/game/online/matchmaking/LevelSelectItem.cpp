/*
 * Fills a level's card: the title is set at once from the level's id, while the picture is loaded
 * asynchronously into the background.
 */
#include "game/online/matchmaking/LevelSelectItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/BF_AssetServer.h"

namespace game {

REGISTER_COMPONENT(LevelSelectItem)

void LevelSelectItem::Init(const GameLevel* aLevel)
{
    if (!aLevel)
        return;
    BF_AssetServer::Instance()->LoadSpriteAsync(aLevel->Image, mBG);
    mText->SetText(GameLevelDatabaseSO::GetLevelTitleByID(aLevel->ID));
}

} // namespace game
