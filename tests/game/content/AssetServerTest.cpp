/*
 * Checks BF_AssetServer in two settings. The AssetServer tests start from a server that is already
 * pre-cached and load small assets by key; results come in later steps through callbacks, and
 * failures through OnBundleDownloadError. The Precache tests serve the real content folder over a
 * local HTTP host, damage one bundle on request, and follow the download from its first failure to
 * its recovery.
 */
#include "engine/core/Files.h"
#include "engine/ui/Image.h"
#include "game/content/PrecachedTest.h"
#include "support/LoopbackServer.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;

class AssetServer : public PrecachedTest {
protected:
    AssetServer()
    {
        assets.Add("lamp", "{position: [1, 2, 3]}");
        assetServer->OnBundleDownloadError.Add(
            Unowned([this](const BF_AssetBundleResponse& response) { failures.push_back(response.bundleName); }));
    }

    std::vector<std::string> failures;
};

TEST_F(AssetServer, CopiesComeLaterUnderTheirParentAndNotAtAllWithoutIt)
{
    const auto shelf = Spawn("{position: [10, 0, 0]}");
    const auto doomed = Spawn("{}");
    std::vector<Ref<SceneObject>> made;
    const Callback<Ref<SceneObject>> note = Unowned([&made](Ref<SceneObject> copy) { made.push_back(copy); });
    assetServer->InstantiateAsync("lamp", note, shelf);
    assetServer->InstantiateAsync("lamp", note, shelf, true);
    assetServer->InstantiateAsync("lamp", note, doomed);
    // The parent goes while the load is still under way. The third request then makes no copy and
    // does not call back, so two of the three arrive.
    world.DestroyNow(*doomed);
    EXPECT_TRUE(made.empty());

    Step(2);
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0]->Name(), "lamp");
    // The lamp's own position is (1, 2, 3). Under the shelf at x = 10 it counts as local and gives
    // x = 11; with the last argument true the copy keeps (1, 2, 3) in the world, though the shelf
    // is its parent all the same.
    EXPECT_EQ(made[0]->Position(), Vec3(11, 2, 3));
    EXPECT_EQ(made[1]->Position(), Vec3(1, 2, 3));
    EXPECT_EQ(made[1]->Parent(), shelf.Get());
}

TEST_F(AssetServer, EachFailedLoadIsReportedOnceAndNeverCallsBack)
{
    const auto image = Spawn("{Image: {}}")->GetComponent<Image>();
    assetServer->LoadSpriteAsync("no_sprite", image, [](Asset<Sprite>) { FAIL(); });
    // The key exists but is no sprite, and a wrong type fails like a missing key. In the list
    // below one missing object fails the whole request, and the report names that key alone.
    assetServer->LoadAsync<Sprite>("lamp", [](Asset<Sprite>) { FAIL(); });
    assetServer->LoadObjectsAsync({"lamp", "no_object"}, [](const std::vector<LoadedAsset>&) { FAIL(); });
    assetServer->LoadSceneAsync("no_scene", [](Ref<Scene>) { FAIL(); });
    Step(5);
    EXPECT_THAT(failures, ElementsAre("no_sprite", "lamp", "no_object", "no_scene"));
    EXPECT_FALSE(image->IsEnabled());
    TakeErrors();
}

TEST_F(AssetServer, ObjectsComeInKeyOrderAndSpritesShowOnceLoaded)
{
    const auto image = Spawn("{Image: {}}")->GetComponent<Image>();
    std::vector<LoadedAsset> loaded;
    // An empty key is no failure: it yields an empty entry in its place, so the results keep the
    // positions of their keys.
    assetServer->LoadObjectsAsync({"lamp", "", "art/icons/coin"},
                                  Unowned([&loaded](const std::vector<LoadedAsset>& all) { loaded = all; }));
    assetServer->LoadSpriteAsync("art/icons/coin", image);
    // The image is off while its sprite loads, so it shows nothing until the sprite is set.
    EXPECT_FALSE(image->IsEnabled());
    Step(2);
    ASSERT_EQ(loaded.size(), 3u);
    EXPECT_TRUE(loaded[0].As<SceneObject>());
    EXPECT_FALSE(loaded[1]);
    EXPECT_TRUE(image->IsEnabled());
    EXPECT_EQ(image->GetSprite(), loaded[2].As<Sprite>());
}

TEST_F(AssetServer, NothingCallsBackAfterASessionReset)
{
    assetServer->LoadAsync<SceneObject>("lamp", [](Ref<SceneObject>) { FAIL(); });
    assetServer->PreCacheGlobalBundles([](bool, const std::string&, const std::string&) { FAIL(); });
    // Both requests are still open when their server goes. The steps after it give late answers
    // time to arrive, and each callback would fail the test.
    world.DestroyNow(assetServer->Object());
    Step(30);
}

/// The real content, behind a real content host.
class Precache : public WorldTest {
protected:
    Precache()
    {
        // Serves the files of the "remote" folder by their path. For a corrupt CoreData the lowest
        // bit of the last byte is flipped, so the length stays right and only the checksum can
        // tell.
        host.Get("/(.+)", [this](const httplib::Request& request, httplib::Response& response) {
            response.body = ReadFile(ContentSystem::DefaultFolder() / "remote" / request.matches[1].str()).value();
            if (corrupt && request.path == "/CoreData.bundle")
                response.body.back() ^= 1;
        });
        world.Get<ContentSystem>().MountBuiltIn(ContentSystem::DefaultFolder(), folder.Path());
        server = Instantiate(world.Assets().LoadTemplate("managers/asset_server"))->GetComponent<BF_AssetServer>();
        // A failed download is told to the callback that asked for it; the event firing too would
        // be a second report.
        server->OnBundleDownloadError.Add([](const BF_AssetBundleResponse&) { FAIL() << "reported twice"; });
        server->Initialize(host.Url());
    }

    // Runs the world until a callback has filled `outcome`, handing over HTTP answers on each
    // turn. The string is taken by reference because it changes during the wait, and the callback
    // must write something, as an empty text means "not yet".
    void Await(const std::string& outcome)
    {
        RunUntil([&] {
            DeliverHttpAnswers(world);
            return !outcome.empty();
        });
        TakeErrors();
    }

    std::string Run()
    {
        std::string outcome;
        // The text is appended and not assigned, so a second call during the wait would spoil the
        // expected string.
        server->PreCacheGlobalBundles(Unowned([&](bool failed, const std::string& text, const std::string& bundle) {
            outcome += fmt::format("{}|{}|{}", failed, text, bundle);
        }));
        Await(outcome);
        return outcome;
    }

    // The host's handler reads this flag on a server thread while the test sets it, hence the
    // atomic. It is declared before the host so that it is destroyed after it.
    std::atomic<bool> corrupt = false;
    LoopbackServer host;
    Ref<BF_AssetServer> server;
};

TEST_F(Precache, NamesTheBareFailureAndItsBundleAndRecoversOnceThatIsMended)
{
    corrupt = true;
    EXPECT_EQ(Run(), "true|CRC Mismatch|CoreData");
    EXPECT_FALSE(server->IsPrecached());

    corrupt = false;
    // The same server object is asked again: a failed run leaves nothing behind that blocks the
    // next one. On success the bundle's name is empty.
    EXPECT_EQ(Run(), "false|OK|");
    EXPECT_TRUE(server->IsPrecached());
    EXPECT_TRUE(server->PlayerVisualDatabase->mBaseRigPreLoaded);
    EXPECT_TRUE(server->SeasonPassDatabase);
}

TEST_F(Precache, AMissingCatalogueEndsItAsAFailure)
{
    server->BotDatabaseRef = "catalogues/gone";
    // The bundles themselves arrive, but a catalogue is missing from them; the last field then
    // carries the asset's key instead of a bundle's name.
    EXPECT_EQ(Run(), "true|there is no asset 'catalogues/gone'|catalogues/gone");
    EXPECT_FALSE(server->IsPrecached());
}

TEST_F(Precache, ARetrySucceedsOnlyWhenTheBundleIsCachedAndChecked)
{
    corrupt = true;
    Run();
    const std::vector<BF_BundleManifestItem> required = BF_AssetServer::RequiredBundles("catalogues/bots");
    ASSERT_FALSE(required.empty());
    // The first retry meets the damaged bundle again and must leave the catalogue unavailable; the
    // second, with the host mended, makes it available. The order matters, since a bundle once
    // cached would hide the damage.
    for (const bool mended : {false, true}) {
        corrupt = !mended;
        std::string outcome;
        BF_AssetServer::DownloadBundle(required[0].Name, {}, Unowned([&](const BF_AssetBundleResponse& response) {
                                           outcome = fmt::format("{} {}", response.bundleName, response.wasDownloaded);
                                       }));
        Await(outcome);
        EXPECT_EQ(outcome, fmt::format("CoreData {}", mended));
        EXPECT_EQ(world.Assets().Has("catalogues/bots"), mended);
    }
}

} // namespace
} // namespace game
