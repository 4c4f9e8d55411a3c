/*
 * Starts a match without going through the menus. It creates the game manager, caches the global
 * bundles, then loads the game scene and hands it the levels and the bot setting once it is there.
 */
#include "game/match/debug/StandAloneStart.h"

#include "game/app/BF_Logger.h"
#include "game/content/BF_AssetServer.h"
#include "game/match/PlayManager.h"
#include "game/playfield/bots/BotGPT.h"
#include "game/ui/navigation/NavigationManager.h"

namespace game {
namespace {

constexpr std::size_t kRounds = 2;

std::vector<int> DrawLevels(const GameLevelDatabaseSO& catalogue)
{
    std::vector<int> ids;
    for (const GameLevel& level : catalogue.GameLevels) {
        if (level.Active)
            ids.push_back(level.ID);
    }
    // Shuffling and then cutting the list gives different levels without redrawing. At least
    // kRounds levels must be active, since resize fills a shortfall with ID 0.
    Random::Shared().Shuffle(ids);
    ids.resize(kRounds);
    return ids;
}

} // namespace

REGISTER_COMPONENT(StandAloneStart)

void StandAloneStart::OnStart()
{
    Instantiate(mGameManagerTemplate);
    BF_Logger::EnableConsoleLogging(true);
    BF_AssetServer::Instance()->PreCacheGlobalBundles({this, &StandAloneStart::OnPrecached});
}

void StandAloneStart::OnPrecached(bool failed, const std::string& error, const std::string& bundle)
{
    if (failed) {
        Log::Error("StandAloneStart: {}: {}", bundle, error);
        return;
    }
    const std::vector<int> levels =
        mLevels.empty() ? DrawLevels(*BF_AssetServer::Instance()->GameLevelDatabase) : mLevels;
    // The values are copied in, because this runs after the scene change, when this component may
    // be gone.
    const auto configure = [levels, botsOnly = mBotsOnly](const SceneLoad&) {
        PlayManager::Instance->EditorOnlyGameIDTest = levels;
        BotGPT::Instance->AI_vs_AI = botsOnly;
    };
    World::Current().LoadScene(NavigationManager::gameScene.name)->OnDone.Add(Unowned(configure));
}

} // namespace game
