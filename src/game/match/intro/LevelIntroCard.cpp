/*
 * Fills a card with the round, title and picture of the current level when it starts, and removes
 * it after a set time.
 */
#include "game/match/intro/LevelIntroCard.h"

#include "game/app/StringUtils.h"
#include "game/content/BF_AssetServer.h"
#include "game/match/PlayManager.h"

namespace game {

REGISTER_COMPONENT(LevelIntroCard)

void LevelIntroCard::OnStart()
{
    // Timed from the start, without waiting for the picture to load.
    Destroy(Object(), mSeconds);

    const PlayManager& match = *PlayManager::Instance;
    const Ref<BF_AssetServer> assets = BF_AssetServer::Instance();
    const GameLevel& level = *assets->GameLevelDatabase->GetLevelByID(match.CurrentLevelId());
    const int rounds = int(match.mGameStartInfo.mGameLevelIDs.size());
    // The index counts from 0, so 0 with three levels gives round 1 of 3.
    mRound->SetText(StringUtils::UIString("IntroRound", match.GameAreaDx + 1, rounds));
    mTitle->SetKey(GameLevelDatabaseSO::TextKeyOf(level.ID));
    assets->LoadSpriteAsync(level.Image, mPicture);
}

} // namespace game
