/*
 * Checks one-shot sounds, delayed audio events and the sprite list that is searched by name. The
 * sound test moves the world's clock and reads the last entry of the requests that AudioSystem
 * records. The sprite test makes its calls on one SpriteManager, so each step starts from the list
 * that the step before left behind.
 */
#include "engine/media/AudioSystem.h"
#include "game/app/SoundManager.h"
#include "game/app/SpriteManager.h"
#include "support/WorldTest.h"

namespace game {
namespace {

using SoundAndSpritesTest = WorldTest;

Asset<Sprite> SpriteAt(std::string key)
{
    const auto sprite = std::make_shared<Sprite>();
    sprite->assetKey = std::move(key);
    return sprite;
}

TEST_F(SoundAndSpritesTest, OthersAreQuieterAndADelayedEventKeepsItsOrigin)
{
    const auto& requests = AudioSystem::Get().Requests();
    SoundManager::PlaySoundAndForgetNetworked(SoundName("cheer"), false);
    EXPECT_EQ(requests.back().volume, 0.25f);

    SoundManager::FireCustomEvent(AudioEventName("echo"), Spawn("position: [1, 2, 3]"), 2.0f);
    // 1.9 s is just short of the 2 s delay, so the cheer is still the last request; another 0.2 s
    // passes it.
    RunFor(1.9);
    EXPECT_EQ(requests.back().name, "cheer");
    RunFor(0.2);
    EXPECT_EQ(requests.back().name, "echo");
    EXPECT_EQ(requests.back().position, Vec3(1, 2, 3));
}

TEST_F(SoundAndSpritesTest, SpritesAreAddedReplacedAndRemovedByName)
{
    SpriteManager& manager = *Spawn("SpriteManager: {}")->GetComponent<SpriteManager>();
    const Asset<Sprite> first = SpriteAt("a/coin");
    const Asset<Sprite> newer = SpriteAt("c/coin");
    // The null entry is skipped, and with false both coins stay in the list, where the lookup
    // finds the one added first.
    manager.AddAssetBundleSprites({first, nullptr, SpriteAt("a/gem"), SpriteAt("b/coin")}, false);
    EXPECT_EQ(manager.GetSpriteByName("coin"), first);

    // With true the newcomer takes the place of each sprite of its name: a/coin and b/coin both
    // become c/coin, hence the count of 2.
    manager.AddAssetBundleSprites({newer}, true);
    EXPECT_EQ(std::ranges::count(manager.Sprites, newer), 2);

    // Removal goes by name too, since `first` itself is no longer in the list. One entry given
    // takes out one coin, the front one, so "gem" now precedes the coin that is left; null and the
    // unknown star change nothing.
    manager.RemoveAssetBundleSprites({first, nullptr, SpriteAt("a/star")});
    EXPECT_EQ(manager.GetNames(), (std::vector<std::string>{"gem", "coin"}));
    EXPECT_EQ(manager.GetSpriteByName("Coin"), nullptr);
}

} // namespace
} // namespace game
