#pragma once

#include "game/app/GameManager.h"
#include "game/match/PlayManager.h"
#include "game/playfield/bots/BotGPT.h"
#include "game/playfield/seats/Player.h"
#include "support/PackedContentTest.h"

namespace game {

/// The real game scene in a stand-alone match. The local person has seat 1; the three bots hold their fire until a
/// test clears `BotGPT::BlockAIActions`.
class MatchTest : public PackedContentTest {
protected:
    /// Runs up to the scene's creation, where a test may still change its switches. Level 1 is the graveyard. The
    /// local person wears the look of the profile, which `dress` may change before the seats are taken.
    void Open(std::string_view levels = "[1, 1]", const std::function<void(PlayerResponse&)>& dress = {})
    {
        Spawn(fmt::format("StandAloneStart: {{gameManagerTemplate: /managers/game_manager, levels: {}}}", levels));
        if (dress) {
            ASSERT_TRUE(RunUntil([] { return bool(GameManager::Instance()); }));
            ASSERT_FALSE(PlayManager::Instance) << "the seats may be taken already";
            dress(GameManager::Instance()->playerProfile);
        }
        ASSERT_TRUE(RunUntil([] { return bool(PlayManager::Instance); }));
        BotGPT::Instance->BlockAIActions = true;
    }

    void AwaitPlay()
    {
        ASSERT_TRUE(RunUntil([] { return Match().mPlayer && Match().IsEnabled() && Match().IsGameInProgress(); }, 60));
    }

    void Play()
    {
        Open();
        AwaitPlay();
    }

    void EndRound()
    {
        Match().timeLeftCounter.Set(0);
        ASSERT_TRUE(RunUntil([] { return !Match().IsGameInProgress(); }));
    }

    static PlayManager& Match() { return *PlayManager::Instance; }
    static Player& Seat(int number) { return *Match().GetPlayerByNumber(std::uint8_t(number)); }
};

} // namespace game
