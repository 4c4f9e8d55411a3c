/*
 * Checks how AddressableAssetManager shares, fails, cancels and releases loads, with packed
 * content behind it. A request returns at once with a handle, the world's steps finish the load,
 * and the manager's events tell of it. The fixture writes both events into one list, "+" before a
 * loaded key and "-" before an unloaded one, so the tests see their order and number.
 */
#include "game/content/BF_AssetServer.h"
#include "game/content/addressables/AddressableAssetLoader.h"
#include "support/PackedContentTest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using Manager = AddressableAssetManager;
using testing::ElementsAre;

class Addressables : public PackedContentTest, public Tracked {
protected:
    Addressables()
    {
        Manager::OnAssetLoaded.Add(this,
                                   [this](const std::string& key, const LoadHandle&) { events.push_back('+' + key); });
        Manager::OnAssetUnLoaded.Add(this, [this](const std::string& key) { events.push_back('-' + key); });
    }

    std::vector<std::string> events;
};

TEST_F(Addressables, RequestsForOneKeyShareOneLoad)
{
    TypedLoadHandle<SceneObject> object;
    TypedLoadHandle<BF_AssetServer> component;
    // False means that the result is not there yet. The long and the short key name one asset, so
    // the two requests make one load and, later, one event, and the component belongs to the very
    // object that the other handle holds.
    EXPECT_FALSE(Manager::GetOrLoadObjectAsync("managers/asset_server", object));
    EXPECT_FALSE(Manager::GetOrLoadComponentAsync("asset_server", component));
    EXPECT_EQ(Manager::loadingAssetCount(), 1);

    Step(2);
    EXPECT_THAT(events, ElementsAre("+managers/asset_server"));
    EXPECT_EQ(&component.Result()->Object(), object.Result().Get());
    // The load is complete, so the call returns true, but the asset is no BotDatabaseSO and the
    // handle's result stays empty. Callers have to check the result as well as the return value.
    TypedLoadHandle<BotDatabaseSO> otherType;
    EXPECT_TRUE(Manager::GetOrLoadObjectAsync("asset_server", otherType));
    EXPECT_FALSE(otherType.Result());
    Ref<BF_AssetServer> direct;
    EXPECT_TRUE(Manager::GetComponentSync("asset_server", direct));
    EXPECT_EQ(direct, component.Result());
    EXPECT_THROW(Manager::GetOrLoad(""), std::invalid_argument);
}

TEST_F(Addressables, FailedAndCancelledLoadsCompleteAndAreNotKept)
{
    const LoadHandle missing = Manager::GetOrLoad("nothing");
    const LoadHandle cancelled = Manager::GetOrLoad("catalogues/bots");
    // Unloading a key whose load still runs cancels it. Its handle completes with an error, as the
    // one for the missing key does, so nobody waits forever.
    Manager::Unload("catalogues/bots");
    Step(2);
    EXPECT_NE(missing.Result().error, "");
    EXPECT_NE(cancelled.Result().error, "");
    EXPECT_EQ(Manager::loadedAssetCount() + Manager::loadingAssetCount(), 0);
    // The cancelled key is announced as unloaded although it never loaded; the missing key raises
    // no event. Of the two failures one is logged as an error.
    EXPECT_THAT(events, ElementsAre("-catalogues/bots"));
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(Addressables, TheLoaderHoldsItsLabelUntilItIsDestroyed)
{
    const std::vector<std::string> keys = world.Get<ContentSystem>().KeysLabelled("core");
    // With no keys the all_of below would be true without checking anything.
    ASSERT_FALSE(keys.empty());
    const auto loader = Spawn("AddressableAssetLoader: {m_AssetLabelReference: core}");
    Step(4);
    EXPECT_TRUE(std::ranges::all_of(keys, &Manager::IsLoaded));
    EXPECT_EQ(Manager::loadingAssetCount(), 0);

    world.DestroyNow(*loader);
    EXPECT_EQ(Manager::loadedAssetCount(), 0);
    // A label of spaces counts as empty: it is refused with an error.
    Manager::UnloadByLabel("  ");
    EXPECT_THAT(TakeErrors(), ElementsAre("Label cannot be empty"));
}

} // namespace
} // namespace game
